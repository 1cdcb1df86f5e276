// What the season pass assumes of its table.

#include "check/check.h"
#include "offers/battle_pass/base_data_battle_pass.h"

namespace zaffrin {
namespace {

// Walks the levels once, adding up the experience of all but the last, which is then compared with
// that sum.
void CheckBattlePass(Report& report) {
  using Kind = RewardBattlePass::NameReward;
  const std::vector<BaseBattlePass>& levels = BaseDataBattlePass::instance().baseBattlePasses;
  report.Expect(std::ssize(levels) == BaseDataBattlePass::kLevels + 1, "the battle pass must have {} levels",
                BaseDataBattlePass::kLevels + 1);
  // The calls to back() below need at least one level.
  if (levels.empty()) return;
  int season = 0;
  for (int level = 0; level < std::ssize(levels); ++level) {
    const BaseBattlePass& entry = levels[level];
    report.Expect(entry.count_server > 0, "battle pass level {} needs no experience", level);
    // The rewards are compared by their order in the enum: the free track may pay kinds up to
    // stamina, the premium track up to ava_ingame. A kind inserted into the enum can therefore
    // move these limits.
    report.Expect(entry.reward.nameReward <= Kind::stamina, "battle pass level {}: the free track cannot pay that",
                  level);
    report.Expect(entry.reward_Premium.nameReward <= Kind::ava_ingame,
                  "battle pass level {}: the premium track cannot pay that", level);
    report.Expect(entry.reward.index_reward > 0 && entry.reward_Premium.index_reward > 0,
                  "battle pass level {} pays nothing", level);
    // The last row stays out of the sum. If the others need 100 in all, it must need 101 or more.
    if (level < BaseDataBattlePass::kLevels) season += entry.count_server;
  }
  // Whatever is left over at the end of the season must not complete the last level again.
  report.Expect(levels.back().count_server > season, "the battle pass's last level must need more than the season");
  report.Expect(levels.back().reward_Premium.nameReward == Kind::ava_ingame,
                "the battle pass's last premium reward must be the avatar");
  ++report.figures["battle_pass"];
}

const AssetRule kPassRules[] = {AssetRule(CheckBattlePass)};

}  // namespace
}  // namespace zaffrin
