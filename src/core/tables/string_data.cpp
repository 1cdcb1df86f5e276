/*
 * Finds an item name's slot by linear search, taking its position in the list as the slot.
 */
#include "core/tables/string_data.h"

#include <algorithm>
#include <array>

namespace zaffrin::StringData {

int SwapIndex(std::string_view name) {
  // Must follow the slot numbers: "countitem0" is third, which gives 2, `ItemBurnProofer`.
  static constexpr auto kNames = std::to_array<std::string_view>(
      {StringItemCustomer, StringItemAdd30s, StringItemBurnProofer, StringItemx2Coin, StringItemCrazyCombo,
       StringItemInstaCook, StringItemAutoServe, StringItemSecondChange, StringItemCandyRain});
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

}  // namespace zaffrin::StringData
