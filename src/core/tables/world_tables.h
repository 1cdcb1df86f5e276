#pragma once

#include <string>
#include <vector>

#include "core/tables/level_tables.h"
#include "core/tables/restaurant_tables.h"

namespace zaffrin {

/// A stage: the levels behind one gate of a map.
struct LimitLevel {
  bool Holds(int level) const { return level >= minLevel && level <= maxLevel; }

  int indexScenes = 0;  ///< Its restaurant's number, from 1.
  int countTickit = 0;  ///< The keys that open it, counted from the start of the world.
  int minLevel = 0;     ///< The index of its first level.
  int maxLevel = 0;     ///< The index of its last level.
};

/// One world's stages, levels and restaurants.
struct DataBaseWorldMap {
  /// A stage by its index; the nearest one for an index out of range.
  const LimitLevel& StageAt(int index) const;
  /// The stage that holds a level; the nearest one for a level outside the world.
  const LimitLevel& StageOf(int level) const;
  /// "Restaurent1", "RomeRestaurent2", ...
  std::string LevelScene(int restaurant_number) const;
  /// "Upgrade 1", "RomeUpgrade 2", ...
  std::string UpgradeScene(int restaurant_number) const;

  std::string nameData;  ///< The prefix of its scenes' names.
  std::vector<LimitLevel> structMap;
  LevelFolder listBaseMap;
  std::vector<ListBaseUpgrade> baseUpgrade;  ///< By restaurant number less 1; empty tables for one without a file.
};

}  // namespace zaffrin
