#pragma once

#include "level/game_manager.h"

namespace zaffrin {

/// A component that lives in a level scene, and so can count on the level's controller.
class LevelPart : public engine::Component {
 public:
  static GameManager& game() { return *GameManager::instance; }
  static const BaseMap& level() { return *game().baseMap; }
  static KitchenManager& kitchen();
  static LevelHud& hud();
};

}  // namespace zaffrin
