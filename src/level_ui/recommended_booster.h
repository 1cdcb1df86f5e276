#pragma once

#include <optional>

#include "core/tables/level_tables.h"
#include "services/top_up/booster_cells.h"

// Which booster suits a level, by its rule and goal. Each popup has its own idea of that.
namespace zaffrin {

/// Never one that is already `active`.
std::optional<int> RecommendedInPause(const BaseMap& level, const BoosterFlags& active);
/// `used` are those that were active in the try that has just been lost.
std::optional<int> RecommendedForReplay(const BaseMap& level, const BoosterFlags& used);

}  // namespace zaffrin
