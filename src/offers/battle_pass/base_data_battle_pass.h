#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// One reward of the battle pass: its kind and amount (minutes, for heart time).
struct RewardBattlePass {
  ENGINE_RECORD(RewardBattlePass);

  enum class NameReward {
    Item_customer,
    Item_30s,
    Item_burnproofer,
    Item_x2coin,
    Item_combo,
    Item_instantcook,
    Item_autoserver,
    Item_secondchane,
    Item_candy,
    Item_cupcake,
    coin,
    gem,
    stamina,
    golden_name,
    special_board_ava,
    ava_ingame,
    customer_name,
  };

  NameReward nameReward = NameReward::coin;
  int index_reward = 0;
};
std::vector<std::string_view> EnumNames(RewardBattlePass::NameReward);

/// One pass level: the experience that completes it, and what it opens on each track.
struct BaseBattlePass {
  ENGINE_RECORD(BaseBattlePass);

  std::string id;
  int count_server = 0;
  RewardBattlePass reward;          ///< On the free track.
  RewardBattlePass reward_Premium;  ///< For the holders of the golden ticket.
};

/// The season's table, assets/tables/battle_pass.xml: pass levels 0 to 30. The last is what a finished season shows,
/// and no experience completes it.
struct BaseDataBattlePass {
  using NameReward = RewardBattlePass::NameReward;

  static constexpr int kLevels = 30;

  static const BaseDataBattlePass& instance();
  /// The entry of a pass level, held to the table.
  const BaseBattlePass& At(int level) const;

  std::vector<BaseBattlePass> baseBattlePasses;
};

}  // namespace zaffrin
