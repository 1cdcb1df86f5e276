#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/event_tables.h"
#include "engine/per_run.h"

namespace zaffrin {

/// The eight food trucks: the levels of each, from the folders "FoodTruck0" to "FoodTruck7", and the two boosters that
/// its last level pays. A map makes it anew with `instance->emplace()`, and level scenes go on using it.
struct DataFoodTruckControll {
  static engine::PerRun<std::optional<DataFoodTruckControll>> instance;

  DataFoodTruckControll();
  /// The scene of a truck's levels; empty for a truck that has none.
  std::string GetNameRes(int indexRound) const;
  /// The truck that is being played, or nothing when the save names none that has levels.
  const DataFoodTruck* Current() const;

  bool isEvent = false;  ///< The event is running, and the last map opened was its own.
  std::vector<DataFoodTruck> databaseMapTruck;
  float timeFoodTruck = 0;  ///< When the map was entered.
  int countlevelPlay = 0;   ///< Levels started since then.
};

/// Where the food truck's run stands, read from the save and safe to index with.
struct TruckRun {
  static TruckRun Now();

  bool Won() const { return level >= kLevels; }
  /// A level can be started: the event runs, and the truck has that level.
  bool CanPlay() const;

  static constexpr int kLevels = 5;
  static constexpr int kTrucks = 5;
  int truck = 0;  ///< Which of the eight.
  int place = 0;  ///< 0 to 4 in the run.
  int level = 0;  ///< 0 to 4 to play next; 5 when the reward is due.
  bool drawn = false;
};

}  // namespace zaffrin
