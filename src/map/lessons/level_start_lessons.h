#pragma once

#include "engine/engine.h"

namespace zaffrin {

class BoosterCells;
class PopUpSelectMap;

/// The hints on a world level's start popup: the first upgrade, and the first use of each booster. One that is still
/// waiting ends with the popup.
class LevelStartLessons : public engine::Component {
  ENGINE_COMPONENT(LevelStartLessons);

  /// Starts the hint that is due at this level, if any.
  void Check(int level);

 private:
  engine::Routine PointAtUpgrade();
  engine::Routine PointAtBooster(int booster, const char* key);

  engine::Ref<PopUpSelectMap> popup_;
  engine::Ref<BoosterCells> boosters_;
};

}  // namespace zaffrin
