/*
 * Offers a way on when a level is about to be lost, and carries out the answer. Init stops the
 * clock and shows the offer for one FailReason, which picks the panel, the price, the ad amount
 * and the entry in kRescues. An item, gems or an ad lead through Finish, which restarts the clock,
 * to Apply; declining goes through close and ClosepopupNhacNho to the loss. The node being active
 * tells the use and ad handlers that the offer is still open, so a late tap or ad does not rescue
 * twice.
 */
#include "level_ui/rescue/rescue_offer.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/level_reports.h"
#include "level_ui/rescue/mission_reminder.h"
#include "services/ads/ads_control.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using CustomLocalization::Localize;
using Boost = Analytics::Feature_EVENTS::BOOST_NAME;

constexpr char kAdPlacement[] = "ad_item_gameplay";
constexpr int kBundleItems = 3;
constexpr int kBundleGems = 100;
constexpr int kBundleHeartMinutes = 30;
constexpr engine::Vec2 kUseButtonSpot{1.8f, 0.8f};

// One way of rescuing: the item that pays for it, the name it is reported under and what it does
// to the level. `forAd` picks the ad's version where there is one; the second chance is the same
// either way.
struct Rescue {
  int slot;
  Boost boost;
  void (*apply)(GameManager& level, bool forAd);
};

/// By FailReason.
constexpr Rescue kRescues[] = {
    {StringData::ItemSecondChange, Boost::_life_saver,
     [](GameManager& level, bool) { level.SeconChance(level.baseMap->typeLevel2); }},
    {StringData::ItemAdd30s, Boost::_30s,
     [](GameManager& level, bool forAd) { forAd ? level.AddTimeAds() : level.AddTime(); }},
    {StringData::ItemCustomer, Boost::_3_customers,
     [](GameManager& level, bool forAd) {
       forAd ? level.AddCusTomerAds() : level.AddCusTomer();
       ++level.countCustomer;
     }},
};

const Rescue& RescueFor(FailReason reason) { return kRescues[static_cast<int>(reason)]; }

void Apply(const Rescue& rescue, bool forAd) {
  ReportItemUsed(rescue.slot, rescue.boost, "end_game", {});
  rescue.apply(*GameManager::instance, forAd);
}

bool AdsAreCounted() { return RemoteConfigController::instance->count_ads_item_endgame != 0; }

}  // namespace

ENGINE_DESCRIBE(NotiEndGame) {
  FIELD(panels_);
  FIELD(prices_);
  FIELD(adAmounts_);
  FIELD(txtCount_);
  FIELD(btnUse);
  FIELD(btnBuy);
  FIELD(txtPrice_);
  FIELD(btnAds_);
  FIELD(txtAdAmount_);
  FIELD(txtRemain_);
  FIELD(itemIcons_);
  HANDLER(ButtonClick);
  HANDLER(ClickAds);
  HANDLER(BuyOutOFBunlde);
  HANDLER(close);
  HANDLER(CallTutorialUse);
}

// A reference into the save, so that ButtonClick can take an item by decrementing it.
int& NotiEndGame::Stock() const { return Player().Item.at(RescueFor(id).slot); }

void NotiEndGame::Init(FailReason reason) {
  if (LoadingControl::IsShowing()) return;
  id = reason;
  engine::SetTimeScale(0);
  UIControl::instance->blackObj->SetActive(true);
  if (Player().tutorial.fisrtturupgradelose == 0) return ShowFirstLossHint();
  ShowOffer();
  AudioController::instance->ClickPopup();
  PopupStack::instance->Push(node(), Guard([this] { close(); }));
}

void NotiEndGame::ShowFirstLossHint() {
  Tutorial& flags = Player().tutorial;
  // Set before the hint opens, because its action calls Init again, which then finds 1 and goes on
  // to the offer.
  flags.fisrtturupgradelose = 1;
  flags.thualientiep = flags.choilientiep = 0;
  TutorialControl::instance->Init({.action = Guard([this] {
                                     TutorialControl::instance->Close();
                                     Init(id);
                                   }),
                                   .txt = Localize("tut_lose2"),
                                   .spot = Spotlight::At(hud().PlaceOf(HudPlace::kGoal, 0), 1),
                                   .isFull = TapMode::kAnywhere});
}

void NotiEndGame::ShowOffer() {
  const int reason = static_cast<int>(id);
  for (int i = 0; const auto& panel : panels_) panel->SetActive(i++ == reason);
  for (const auto& icon : itemIcons_) icon->SetSprite(IconOf({RescueFor(id).slot}));
  txtCount_->SetText(fmt::format("{}: {}", Localize("you_have"), Stock()));
  btnUse->SetActive(Stock() > 0);
  btnBuy->SetActive(Stock() <= 0);
  txtPrice_->SetNumber(Price());

  const int ad_amount = adAmounts_.at(reason);
  const int ads_left = Player().countAdsItemGamePlay;
  // An amount of 0 hides both the button and the remainder. With an amount set and ads counted, 0
  // left hides just the button, and the text still tells that none remain. Uncounted ads show the
  // button whatever the number.
  btnAds_->SetActive(ad_amount > 0 && (!AdsAreCounted() || ads_left > 0));
  txtAdAmount_->SetText(fmt::format("+{}", ad_amount));
  txtRemain_->SetActive(ad_amount > 0 && AdsAreCounted());
  txtRemain_->SetText(fmt::format("{}: {}", Localize("remain"), ads_left));
}

// Stock is spent first; with none, the price is asked in gems, and if that fails the offer stays
// open with the clock stopped.
void NotiEndGame::ButtonClick() {
  if (!activeSelf()) return;
  if (Stock() > 0) {
    --Stock();
  } else if (!SpendGems(Price(), "lose_game_play", Analytics::Feature_GEM::TARGET::_buy_item)) {
    return;
  }
  Finish();
  Apply(RescueFor(id), false);
}

void NotiEndGame::ClickAds() {
  const auto rewarded = [this] {
    // An ad restarts the clock, which must stay stopped if the offer has meanwhile been declined.
    if (!activeSelf()) return engine::SetTimeScale(hud().IsEnding() ? 0 : 1);
    Finish();
    Apply(RescueFor(id), true);
    // Taken off only once the rescue has been given, so an ad whose offer was declined meanwhile
    // does not use one up.
    if (AdsAreCounted()) --Player().countAdsItemGamePlay;
    // Of the events, halloween alone does not count the rescues watched.
    if (game().nameEvent != kHalloween) {
      ReportAdInEvent(Analytics::Feature_EVENTS::ACTION_NAME::_rewarded_video, kAdPlacement);
    }
  };
  AdsControl::instance->WatchAd(kAdPlacement, Guard(rewarded));
}

void NotiEndGame::Finish() {
  SetActive(false);
  UIControl::instance->blackObj->SetActive(false);
  engine::SetTimeScale(1);
}

void NotiEndGame::BuyOutOFBunlde() {
  AudioController::instance->ClickButton();
  Purchase("rescue_bundle", Guard([this] {
             GrantBundle({{RescueFor(id).slot, kBundleItems},
                          {StringData::ItemGem, kBundleGems},
                          {StringData::ItemInfinitHeart, kBundleHeartMinutes}},
                         "end_game", "shop_game_play");
             // Redrawn because the stock has changed, so the use button can take the place of the
             // buy button. The offer stays open, and the player still has to use the item.
             ShowOffer();
           }));
}

void NotiEndGame::close() {
  // Opening the reminder loses nothing yet: this offer is still active behind it.
  if (PlayingMission::IsAtStake()) return PopupStack::instance->Open(*UIControl::instance->UINhacNho);
  // The weekly event's character says what the loss takes; giving up from the reminder goes without it.
  if (game().IsWorldLevel()) UIControl::instance->ShowLoseEvent();
  ClosepopupNhacNho();
}

// Does not go through Finish, so the clock is still stopped and blackObj still on when ShowLoss is
// called.
void NotiEndGame::ClosepopupNhacNho() {
  SetActive(false);
  UIControl::instance->ShowLoss(id == FailReason::kRuleBroken);
}

void NotiEndGame::CallTutorialUse() {
  if (id != FailReason::kRuleBroken || PopupStack::instance->Names().back() != node().name()) return;
  Tutorial& flags = Player().tutorial;
  // Each showing uses up the first flag that is still 0: with 1, 0, 0 the second becomes 1 and the
  // hint opens, and with 1, 1, 1 nothing happens. A hint closed by a tap outside counts too.
  for (int* shown : {&flags.firsttimeendgame0, &flags.firsttimeendgame1, &flags.firsttimeendgame2}) {
    if (std::exchange(*shown, 1) != 0) continue;
    const auto close_hint = [] { TutorialControl::instance->Close(); };
    return TutorialControl::instance->Init({.action = Guard([this, close_hint] {
                                              close_hint();
                                              ButtonClick();
                                            }),
                                            .outside = close_hint,
                                            .txt = Localize("tut_firsttimeendgame"),
                                            .spot = {btnUse->WorldPosition(), kUseButtonSpot},
                                            .spot1 = Spotlight::On(*panels_.front(), 1),
                                            .isFull = TapMode::kSpotlightClear,
                                            .isHand = true});
  }
}

}  // namespace zaffrin
