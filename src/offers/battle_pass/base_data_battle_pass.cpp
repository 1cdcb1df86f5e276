/*
 * Reads the battle pass table on first use, keeps it, and hands out entries by level. After
 * loading it holds exactly kLevels + 1 entries, which At relies on.
 */
#include "offers/battle_pass/base_data_battle_pass.h"

namespace zaffrin {

std::vector<std::string_view> EnumNames(RewardBattlePass::NameReward) {
  // The order must match the NameReward enum, since the names carry no values of their own.
  return {
      "Item_customer",   "Item_30s",         "Item_burnproofer",  "Item_x2coin",  "Item_combo",   "Item_instantcook",
      "Item_autoserver", "Item_secondchane", "Item_candy",        "Item_cupcake", "coin",         "gem",
      "stamina",         "golden_name",      "special_board_ava", "ava_ingame",   "customer_name"};
}

ENGINE_DESCRIBE_RECORD(RewardBattlePass) {
  FIELD(nameReward);
  FIELD(index_reward);
}

ENGINE_DESCRIBE_RECORD(BaseBattlePass) {
  FIELD(id);
  FIELD(count_server);
  FIELD(reward);
  FIELD(reward_Premium);
}

const BaseDataBattlePass& BaseDataBattlePass::instance() {
  static engine::PerRun<BaseDataBattlePass> table;
  if (table->baseBattlePasses.empty()) {
    for (const engine::Element* row : engine::Declarations("battle_pass_level")) {
      table->baseBattlePasses.push_back(engine::ReadRecord<BaseBattlePass>(*row));
    }
    if (std::ssize(table->baseBattlePasses) != kLevels + 1) {
      engine::ReportProblem({"tables/battle_pass.xml"}, fmt::format("the battle pass has {} levels, not {}",
                                                                    table->baseBattlePasses.size(), kLevels + 1));
      // A short table is filled up with default entries, which need 0 experience and hold 0 coins,
      // and a long one is cut.
      table->baseBattlePasses.resize(kLevels + 1);
    }
  }
  return *table;
}

const BaseBattlePass& BaseDataBattlePass::At(int level) const {
  // Level 35 reads entry 30, and -1 reads entry 0.
  return baseBattlePasses.at(std::clamp(level, 0, kLevels));
}

}  // namespace zaffrin
