#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A dish id is the ids of the dish's parts, joined by "_". Dishes are only ever compared whole.

namespace zaffrin {

std::vector<std::string> DishParts(std::string_view id);
std::string JoinParts(std::span<const std::string> parts);

/// The dish that `topping` makes of `earlier`. The topping goes before the part at `indexBetween`, or last when that is
/// 0 or past the end. `bonusId` is written straight after the topping, or after the part that it goes before.
std::string WithTopping(std::string_view earlier, const std::string& topping, int indexBetween = 0,
                        std::string_view bonusId = {});

/// The part whose upgrade level chooses the look of part `index`: as a rule its own.
const std::string& LookGivingPart(std::span<const std::string> parts, int index);

}  // namespace zaffrin
