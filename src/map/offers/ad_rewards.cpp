/*
 * Pays out for rewarded ads. Both buttons go through Watch, which asks for the ad and, once it has
 * been earned, runs the reward and then reports it under the same placement. The item has a wait,
 * kept in the save as timeAdsItem: the caption counts down to that time, and the button toggles a
 * hint until it has passed. The shop gems have no such wait.
 */
#include "map/offers/ad_rewards.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/grant.h"
#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/shell/notices.h"
#include "core/text/custom_localization.h"
#include "map/hub/event_visit.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "platform/random.h"
#include "services/ads/ads_control.h"

namespace zaffrin {
namespace {

constexpr char kAdItem[] = "ad_item";
constexpr std::chrono::hours kItemWait{4};
constexpr int kItemBoxLook = 2;
constexpr int kShopGems = 3;

}  // namespace

ENGINE_DESCRIBE(AdRewards) {
  FIELD(addSoon);
  HANDLER(OpenPopUpShowItem);
  HANDLER(ShowAdsGemShop);
}

std::string AdRewards::ItemCaption() {
  const std::string& due = Player().timeAdsItem;
  return IsAhead(due) ? ClockText(TimeLeft(due)) : CustomLocalization::Localize("hub_get_now");
}

void AdRewards::OpenPopUpShowItem() {
  const bool waiting = IsAhead(Player().timeAdsItem);
  // A second tap during the wait hides the hint again. Once the wait is over this hides a hint
  // that was left showing.
  addSoon->SetActive(waiting && !addSoon->activeSelf());
  if (!waiting) Watch(kAdItem, [this] { GiveItem(); });
}

void AdRewards::ShowAdsGemShop() {
  Watch("ad_gem_shop", [] { Grant({StringData::ItemGem, kShopGems}, {.placement = "ad_reward_shop"}); });
}

void AdRewards::Watch(std::string placement, engine::Action reward) {
  AudioController::instance->ClickButton();
  const auto rewarded = [placement, reward] {
    reward();
    EventVisit::ReportRewardedAd(placement);
  };
  AdsControl::instance->WatchAd(placement, Guard(rewarded), Guard([] { NoAdsControl::instance->Init(); }));
}

void AdRewards::GiveItem() {
  AudioController::instance->ClickPopup();
  const int kind = platform::RandomInt(StringData::ItemCustomer, StringData::ItemSecondChange + 1);
  OpenBox::instance->InitObject(kItemBoxLook, {{kind, 1}}, kAdItem);
  DataPlayScenes->next = false;
  // The wait starts here, when the item is given, so asking for an ad that is not watched to the
  // end costs the player nothing.
  Player().timeAdsItem = TimeStringIn(kItemWait);
  Hub().menu->ShowHideBtnMenu();
}

}  // namespace zaffrin
