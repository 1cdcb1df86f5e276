#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// One daily mission that the day's draw may pick: a row of assets/tables/missions.xml. Its id is what the game
/// reports, and also the key of its text, in which "xxx" stands for the target.
struct BaseMission {
  ENGINE_RECORD(BaseMission);

  std::string idMission;
  std::vector<int> value;   ///< The targets, one of which applies on a given day.
  std::vector<int> result;  ///< The gems for each target.
  bool isHardMission = false;
};

/// The table in its order: the draw always takes the first and the eighth, and the last while the slot machine is on.
const std::vector<BaseMission>& MissionTable();

}  // namespace zaffrin
