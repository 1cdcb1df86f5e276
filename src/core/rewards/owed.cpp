#include "core/rewards/owed.h"

#include <map>

#include "engine/per_run.h"

namespace zaffrin {
namespace {

struct Ledger {
  std::map<int, std::function<void()>> debts;
  int last = 0;
};
engine::PerRun<Ledger> ledger;

/// The debt leaves the ledger first, because paying it may save the game.
void Pay(int number) {
  if (const auto debt = ledger->debts.extract(number)) debt.mapped()();
}

}  // namespace

Owed::Owed(std::function<void()> pay) : number_(++ledger->last) { ledger->debts[number_] = std::move(pay); }

void Owed::Settle() const { Pay(number_); }

bool Owed::TakeOver() const { return ledger->debts.erase(number_) > 0; }

bool AnyRewardOwed() { return !ledger->debts.empty(); }

void SettleOwedRewards() {
  while (!ledger->debts.empty()) Pay(ledger->debts.begin()->first);
}

}  // namespace zaffrin
