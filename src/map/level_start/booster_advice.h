#pragma once

#include <optional>

#include "services/top_up/booster_cells.h"

// The unlocked booster that suits a tier best, if there is one.
namespace zaffrin {

struct BaseMap;

/// The booster cells, in order.
enum BoosterCell { kBurnProofer, kPriceDoubler, kCrazyCombo, kInstantCook, kAutoServing };

/// For the worlds, the food truck and the food court.
std::optional<BoosterCell> BoosterAdvice(const BaseMap& tier);
/// For the love and halloween events.
std::optional<BoosterCell> SeasonBoosterAdvice(const BaseMap& tier);

}  // namespace zaffrin
