#pragma once

#include <string>

namespace zaffrin {

// Each of these says whether its sale is open now, and opens or renews the window in the save when that is due.

/// Friday to Sunday.
bool CheckWeeklySale();
/// From the 18th to the month's end.
bool CheckMonthlySale();
/// Keeps the month's window, and the year's list of bundles bought, up to date.
void RenewPackSale();

/// The time that the starter pack's countdown runs to: always the coming midnight.
std::string RunTimeStartPack();

}  // namespace zaffrin
