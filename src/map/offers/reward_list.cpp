/*
 * Shows a list of rewards and pays them when the player collects. Init settles an earlier list,
 * records the new one as a debt in owed_, fills the cells and opens the popup; Collect settles the
 * debt, sends off the icons and closes. Payment hangs on owed_ and not on the icons, which are
 * mere display.
 */
#include "map/offers/reward_list.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "map/offers/offer_view.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr double kCollectDelaySeconds = 0.5;
constexpr int kGemIcons = 5;
constexpr int kCoinIcons = 10;

void Pay(const Reward& reward) {
  // Relies on the numeric order of the item kinds, so a new kind's place in that order decides
  // which placement it gets.
  Credit(reward, reward.kind <= StringData::ItemCandyRain ? "world_map" : "");
  if (reward.kind != StringData::ItemCupCake) return;
  MetricsControl::instance->LogEventCupCake(MetricsControl::CUPCAKE_HOUSE::ACTION_NAME::_collect, Player().levelcupcake,
                                            {});
}

int IconCount(const Reward& reward) {
  switch (reward.kind) {
    case StringData::ItemGem: return kGemIcons;
    case StringData::ItemCoin: return kCoinIcons;
    case StringData::ItemInfinitHeart: return 1;
    // One icon for each unit: a reward of 3 sends 3.
    default: return reward.amount;
  }
}

}  // namespace

ENGINE_DESCRIBE(RewardUIControl) {
  FIELD(item);
  FIELD(par);
  HANDLER(Collect);
}

void RewardUIControl::Init(Rewards rewards, bool isCreaet) {
  owed_.Settle();
  rewards_ = std::move(rewards);
  // The debt holds its own copy of the rewards, so it can be paid without reading this component.
  owed_ = Owed([rewards = rewards_] { std::ranges::for_each(rewards, Pay); });
  isC = isCreaet;
  isCollect = false;
  ShowRewardCells(rewards_, *item, *par);
  AudioController::instance->ClickPopup();
  PopupStack::instance->Push(node(), Guard([this] { Collect(); }));
  CallAfter(kCollectDelaySeconds, [this] { isCollect = true; });
}

void RewardUIControl::Collect() {
  // Turns away taps in the first half second, and a second tap after a successful one, since the
  // flag is cleared as it is read.
  if (!std::exchange(isCollect, false)) return;
  owed_.Settle();
  for (int i = 0; isC && i < std::ssize(rewards_); ++i) {
    // Child i belongs to reward i, as ShowRewardCells laid them out.
    FlyIcons(rewards_[i], {.from = par->Child(i).WorldPosition(), .icons = IconCount(rewards_[i])});
  }
  PopupStack::instance->Close(node());
}

}  // namespace zaffrin
