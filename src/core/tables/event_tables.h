#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/level_tables.h"
#include "engine/per_run.h"

// The levels of the events that have a map. A map makes its table anew with `instance->emplace()`, and level scenes go
// on using it; before the first map there is none.

namespace zaffrin {

/// The food trucks, and the food court's restaurants, that there are to draw from.
inline constexpr int kEventVenues = 8;

/// The love event's levels, from the folder "LoveEvent".
struct DataBaseEventLove {
  static engine::PerRun<std::optional<DataBaseEventLove>> instance;

  DataBaseEventLove();
  /// The scene of the level that the player has reached.
  std::string GetNameRes() const;

  std::vector<const BaseMap*> basemapEventLove;
  float timeEventLove = 0;  ///< When the map was entered.
  int countlevelPlay = 0;   ///< Levels started since then.
};

/// The halloween event's levels, from the folder "Halloween".
struct DataBaseHalloween {
  static engine::PerRun<std::optional<DataBaseHalloween>> instance;

  DataBaseHalloween();
  /// The scene of the level that the player has reached.
  std::string GetNameRes() const;

  std::vector<const BaseMap*> basemap;
  float timeEvent = 0;
  int countlevelPlay = 0;
};

/// The levels of one restaurant of the food court.
struct DataFoodCourt {
  std::vector<const BaseMap*> baseMapFoodCourt;
};

/// The food court's restaurants, from the folders "FoodCourt0", "FoodCourt1", ...
struct DataBaseFoodCourt {
  static engine::PerRun<std::optional<DataBaseFoodCourt>> instance;

  DataBaseFoodCourt();
  /// The scene of a restaurant.
  std::string GetNameRes(int restaurant) const;

  bool isEvent = false;  ///< The event is running, and the last map opened was its own.
  std::vector<DataFoodCourt> databasemapFoodCourt;
  int indexSelect = 0;  ///< Which of this run's three restaurants was chosen.
  float timeFoodCourt = 0;
  int countlevelPlay = 0;
};

/// One food truck's rewards and levels.
struct DataFoodTruck {
  int itemReward1 = 0;
  int itemReward2 = 0;
  std::vector<const BaseMap*> baseMapFoodTruck;
};

/// The levels of an event's folder, in order.
std::vector<const BaseMap*> EventLevels(std::string_view folder);
/// The scene of one of them. A saved index that is out of range is taken as the nearest level.
std::string EventLevelScene(const std::vector<const BaseMap*>& levels, int index);

}  // namespace zaffrin
