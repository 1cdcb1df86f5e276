#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// One of today's missions.
struct ItemDailyMission {
  int id = 0;      ///< Index into the mission table.
  int chilId = 0;  ///< Which of that mission's targets.
  int curValue = 0;
  bool isCollect = false;

  SAVED_FIELDS(id, chilId, curValue, isCollect)
};

/// The record "UserData3": the missions of one UTC day.
struct StuctDailyMission {
  std::string time;  ///< When this set was drawn.
  int countmissionClaim = 0;
  std::array<bool, 3> getGift{};
  std::array<std::optional<ItemDailyMission>, 10> itemDailyMissions;

  SAVED_FIELDS(time, countmissionClaim, getGift, itemDailyMissions)
};

}  // namespace zaffrin
