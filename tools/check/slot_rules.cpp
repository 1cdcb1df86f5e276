// What the slot machine assumes of its table.

#include "check/check.h"
#include "events/slot_machine/slot_table.h"

namespace zaffrin {
namespace {

constexpr size_t kRewards = 18;
/// Coins, gems and tickets pay their row's amount.
constexpr size_t kPaidByAmount = 15;
/// Of gems and tickets, whose row names their picture.
constexpr size_t kFirstPictured = 7;

void CheckSlotMachine(Report& report) {
  const std::vector<BaseDataSlotMachine>& rewards = SlotMachineTable();
  report.Expect(rewards.size() == kRewards, "the slot machine must have {} rewards, not {}", kRewards, rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    report.Expect(rewards[i].percent > 0, "slot machine reward {} can never be drawn", i);
    if (i < kPaidByAmount) report.Expect(rewards[i].indexReward > 0, "slot machine reward {} pays nothing", i);
    if (i >= kFirstPictured && i < kPaidByAmount) {
      report.Expect(bool(rewards[i].sprReward), "slot machine reward {} has no picture", i);
    }
  }
  ++report.figures["slot_machine"];
}

const AssetRule kSlotRules[] = {AssetRule(CheckSlotMachine)};

}  // namespace
}  // namespace zaffrin
