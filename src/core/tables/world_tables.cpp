/*
 * Finds stages by index or by level and joins a world's prefix to its scene names. Both stage
 * lookups need at least one stage.
 */
#include "core/tables/world_tables.h"

#include <algorithm>

#include "core/tables/string_data.h"

namespace zaffrin {

const LimitLevel& DataBaseWorldMap::StageAt(int index) const {
  return structMap[std::clamp(index, 0, static_cast<int>(structMap.size()) - 1)];
}

const LimitLevel& DataBaseWorldMap::StageOf(int level) const {
  // The search needs stages in ascending order of maxLevel: with last levels 9 and 19, level 10
  // gets the second stage, and level 25 falls back to the last.
  const auto stage = std::ranges::lower_bound(structMap, level, {}, &LimitLevel::maxLevel);
  return stage == structMap.end() ? structMap.back() : *stage;
}

std::string DataBaseWorldMap::LevelScene(int restaurant_number) const {
  return nameData + StringData::RestaurantScene + std::to_string(restaurant_number);
}

std::string DataBaseWorldMap::UpgradeScene(int restaurant_number) const {
  return nameData + "Upgrade " + std::to_string(restaurant_number);
}

}  // namespace zaffrin
