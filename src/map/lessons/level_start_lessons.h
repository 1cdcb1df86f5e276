#pragma once

#include "engine/engine.h"

namespace zaffrin {

class BoosterCells;
class PopUpSelectMap;

/// The hints on a world level's start popup: the first upgrade, the first use of each booster and the customer shop.
/// One that is still waiting ends with the popup.
class LevelStartLessons : public engine::Component {
  ENGINE_COMPONENT(LevelStartLessons);

  /// Starts the hint that is due at this level, if any.
  void Check(int level);

 private:
  engine::Routine PointAtUpgrade();
  engine::Routine PointAtBooster(int booster, const char* key);
  /// The way from the line-up to the customer shop, until the shop has given its own lesson.
  void PointAtShopIfDue(int level);
  engine::Routine PointAtShop(double delay);

  engine::Ref<PopUpSelectMap> popup_;
  engine::Ref<BoosterCells> boosters_;
};

}  // namespace zaffrin
