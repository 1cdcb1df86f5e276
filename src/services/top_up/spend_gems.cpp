/*
 * Takes gems out of the save for a price and hands out bought bundles, with the new balance
 * reported after either. SpendGems compares before it changes anything, so a refused price leaves
 * the balance as it was.
 */
#include "services/top_up/spend_gems.h"

#include "core/rewards/grant.h"
#include "core/rewards/scene_hub.h"
#include "core/save/user_data.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/gem_top_up.h"

namespace zaffrin {

bool SpendGems(int price, std::string_view placement, Analytics::Feature_GEM::TARGET target) {
  // A balance equal to the price is enough: 100 gems pay a price of 100 and leave 0.
  if (Player().Gem < price) {
    if (GetMoreSpoon::instance) GetMoreSpoon::instance->Open();
    return false;
  }
  Player().Gem -= price;
  if (SceneHub::current) SceneHub::current->ShowSpend({StringData::ItemGem, price});
  ReportGemBalance();
  // selectworld counts from 0, so 2 is reported as world3.
  MetricsControl::instance->LogEventGem(Analytics::Feature_GEM::TYPE::_out, price, placement, target,
                                        fmt::format("world{}", Player().selectworld + 1));
  return true;
}

void GrantBundle(const Rewards& bundle, std::string_view itemPlacement, std::string_view gemPlacement) {
  constexpr int kGemIcons = 10;
  for (const Reward& reward : bundle) {
    const bool gems = reward.kind == StringData::ItemGem;
    // Three of an item fly as 3 icons, gems fly as 10 whatever their amount, and a kind from
    // kItemSlots on flies as 1.
    const int icons = gems ? kGemIcons : reward.kind < StringData::kItemSlots ? reward.amount : 1;
    Grant(reward, {.placement = std::string(gems ? gemPlacement : itemPlacement), .icons = icons});
  }
  ReportGemBalance();
}

void ReportGemBalance() {
  MetricsControl::instance->LogUserProperties(Analytics::USER_PROPERTIES_TYPE::hard_currency_current, Player().Gem);
}

}  // namespace zaffrin
