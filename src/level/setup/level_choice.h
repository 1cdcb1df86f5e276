#pragma once

#include <string>

#include "core/scenes/data_play_scenes.h"
#include "core/tables/level_tables.h"

namespace zaffrin {

// The kinds of level, beside `kWorldMap`.
inline constexpr char kFoodTruck[] = "food_truck";
inline constexpr char kFoodCourt[] = "food_court";
inline constexpr char kLoveEvent[] = "love_event";
inline constexpr char kHalloween[] = "halloween";

/// Which level a level scene is playing.
struct LevelChoice {
  bool IsWorldLevel() const { return nameEvent == kWorldMap; }
  /// The restaurant that an event level reports itself in.
  std::string EventRestaurant() const { return baseMap->autoUpgrade ? baseMap->autoUpgrade->nameRestaurant : ""; }

  std::string nameEvent;  ///< The kind of level.
  const BaseMap* baseMap = nullptr;
  bool isBonusEvent = false;  ///< It counts for the weekly event.
  int RoundFoodTruck = 0;
  int LevelFoodTruck = 0;
  int RoundFoodCourt = 0;
  int LevelFoodCourt = 0;
};

/// Works the level out from the scene, the open map, the hand-over and the save. It has no `baseMap` if there is no
/// such level.
LevelChoice ChooseLevel();

}  // namespace zaffrin
