#pragma once

namespace zaffrin {

struct DataPiggyBank;

/// Whether the kitty bank is on offer now. It opens the first window, and a new one once the pause after a window is
/// over, moving the jar to the tier that an unbought window leads to.
bool CheckPiggyBank();

/// After a purchase of the jar's tier: the next window, at the next tier, opens after that tier's delay.
void ScheduleAfterPurchase(DataPiggyBank& bank);

}  // namespace zaffrin
