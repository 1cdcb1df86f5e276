#include "offers/kitty_bank/kitty_window.h"

#include "core/save/time_strings.h"
#include "core/save/user_data.h"

namespace zaffrin {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

constexpr int kLevelBeforeKittyBank = 14;
/// A tier-1 jar that has gone unbought for this many windows is never offered again.
constexpr int kWindowsBeforeTheEnd = 5;
constexpr TimeSpan kOffered = days(1);
constexpr TimeSpan kUntilNextWindow = hours(36);

/// The jar's figures at one tier. They always change together.
struct TierSet {
  int tier;
  int minGem;
  int maxGem;
  int minRandom;
  int maxRandom;
};
constexpr TierSet kA{1, 80, 100, 8, 11};
constexpr TierSet kB{2, 150, 200, 20, 31};
constexpr TierSet kC{3, 350, 400, 35, 41};
constexpr TierSet kD{4, 350, 450, 35, 41};
constexpr TierSet kE{5, 400, 500, 40, 51};
constexpr TierSet kF{5, 500, 650, 40, 51};

/// What an unbought window leaves in a full jar at tiers 1 and 2, and in any jar at tier 5.
constexpr int kFullTierOneLeft = 65;
constexpr int kFullTierTwoLeft = 200;
constexpr int kTierFiveLeft = 450;

/// The set that a purchase at each tier leads to, and how long the jar then rests.
struct AfterPurchase {
  TierSet next;
  TimeSpan delay;
};
constexpr AfterPurchase kAfterPurchase[] = {
    {kB, minutes(10)}, {kC, days(1)}, {kD, days(2)}, {kE, days(3)}, {kF, days(3)},
};

void Apply(DataPiggyBank& bank, const TierSet& set) {
  bank.indexPiggyBank = set.tier;
  bank.minGem = set.minGem;
  bank.maxGem = set.maxGem;
  bank.minRandom = set.minRandom;
  bank.maxRandom = set.maxRandom;
}

void OpenWindowFrom(DataPiggyBank& bank, Time start) {
  bank.timeEnd = TimeToString(start + kOffered);
  bank.timeReturn = TimeToString(start + kUntilNextWindow);
}

void OpenFirstWindow(DataPiggyBank& bank) {
  bank.timeStart = TimeToString(Now());
  OpenWindowFrom(bank, Now());
  bank.isFull = false;
  Apply(bank, kA);
  bank.countGem = 0;
  bank.countNotBuy = 0;
  bank.isShowPopup = false;
}

/// False when the bank has ended for good.
bool OpenNextWindow(DataPiggyBank& bank) {
  OpenWindowFrom(bank, Now());
  ++bank.countNotBuy;
  bank.isShowPopup = false;
  switch (bank.indexPiggyBank) {
    case 1:
      if (bank.countNotBuy >= kWindowsBeforeTheEnd) {
        bank.endPiggyBank = true;
        return false;
      }
      Apply(bank, kA);
      bank.countGem = bank.isFull ? kFullTierOneLeft : 0;
      break;
    case 2:
      Apply(bank, kB);
      bank.countGem = bank.isFull ? kFullTierTwoLeft : 0;
      break;
    case 3:
    case 4:
      Apply(bank, kB);
      bank.isFull = false;
      bank.countGem = 0;
      break;
    case 5:
      Apply(bank, kD);
      bank.countGem = kTierFiveLeft;
      break;
    default: break;
  }
  return true;
}

}  // namespace

bool CheckPiggyBank() {
  DataPiggyBank& bank = User().eventData.dataPiggyBank;
  if (Player().levelMax <= kLevelBeforeKittyBank || bank.endPiggyBank) return false;
  if (bank.timeStart.empty()) {
    OpenFirstWindow(bank);
    return true;
  }
  // Read every time before writing any, so that one unreadable time changes nothing.
  const std::optional<Time> start = ConvertTime(bank.timeStart);
  const std::optional<Time> end = ConvertTime(bank.timeEnd);
  const std::optional<Time> back = ConvertTime(bank.timeReturn);
  if (!start || !end || !back) return false;
  const Time now = Now();
  if (*start > now) return false;
  if (*back >= now) return *end >= now;
  return OpenNextWindow(bank);
}

void ScheduleAfterPurchase(DataPiggyBank& bank) {
  const int tier = bank.indexPiggyBank;
  if (tier < 1 || tier > std::ssize(kAfterPurchase)) return;
  const AfterPurchase& after = kAfterPurchase[tier - 1];
  const Time start = Now() + after.delay;
  bank.timeStart = TimeToString(start);
  OpenWindowFrom(bank, start);
  bank.isFull = false;
  bank.countGem = 0;
  bank.countNotBuy = 0;
  Apply(bank, after.next);
}

}  // namespace zaffrin
