/*
 * Runs the popup where flowers are collected and traded for gifts, each gift once. The flowers,
 * the ads watched and the gifts taken live in the save, and the texts and buttons are redrawn from
 * it after a change. OnCreate fills in prices and gift contents, and OnEnable starts on the normal
 * page. Exchange trades when there are enough flowers and otherwise turns to the page that offers
 * more, where an ad, gems or a purchase each lead to AddFlowers.
 */
#include "events/playing_event/mother_day.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/shell/notices.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_view.h"
#include "platform/random.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr char kMotherBox[] = "mother_day";
constexpr char kAdPlacement[] = "ad_flower";
constexpr char kBouquet[] = "flower_pack";
constexpr int kAdsADay = 5;

// The three ways to flowers: how many each gives, and how many fly.
enum Source { kAd, kGems, kBought };
// Both lists are indexed by Source, and so are iconRose and the index that BuyFlower receives, so
// all of them must keep one order.
constexpr int kFlowers[] = {10, 15, 500};
constexpr int kFlying[] = {3, 5, 10};
constexpr int kGemPrice = 10;
constexpr float kScatter = 0.5f;

DataEventMotherDay& MotherDay() { return User().eventData.dataEventMotherDay; }

std::string GiftKey(int index) { return fmt::format("gift{}", index); }

// A gift with no entry counts as not taken. Using find keeps the question from adding an entry, as
// operator[] would.
bool Exchanged(int index) {
  const auto& done = MotherDay().exchange_motherday;
  const auto found = done.find(GiftKey(index));
  return found != done.end() && found->second;
}

}  // namespace

ENGINE_DESCRIBE(EventMotherDay) {
  FIELD(txtCountFlower);
  FIELD(txtTime);
  FIELD(timeAds_);
  FIELD(txtTimeAds);
  FIELD(PopupNormal);
  FIELD(PopupBuyFlower);
  FIELD(PanelTut);
  FIELD(btnAdsFlower);
  FIELD(btnExchange);
  FIELD(tick);
  FIELD(iconRose);
  FIELD(costs_);
  FIELD(cells_);
  FIELD(cell_);
  FIELD(cost_);
  FIELD(look_);
  FIELD(gifts_);
  HANDLER(Exchange);
  HANDLER(OpenBuyFlower);
  HANDLER(BuyFlower);
  HANDLER(CloseMoreFlower);
  HANDLER(OpenTut);
  HANDLER(CloseTut);
  HANDLER(ClosePopup);
}

bool EventMotherDay::ShowsButton() {
  return Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing &&
         EventManager::Runs(EventSpecialState::MotherDay);
}

std::string EventMotherDay::ButtonCountdown() { return EventCountdownText(TimeLeft(MotherDay().timeEnd)); }

bool EventMotherDay::OpenByItself() {
  // The flag is set only after the button test has passed, so an entry without the button does not
  // use up the one automatic showing.
  if (!instance_ || !Hub().menu->IsShown("btnMotherDay") || Player().tutorial.show_popup_motherday != 0) return false;
  Player().tutorial.show_popup_motherday = 1;
  PopupStack::instance->Open(instance_->node());
  return true;
}

void EventMotherDay::OnCreate() {
  for (int i = 0; i < kGifts; ++i) {
    costs_.at(i)->SetNumber(cost_.at(i));
    ShowRewardCells(gifts_.at(i), *cell_, *cells_.at(i));
  }
}

void EventMotherDay::OnEnable() {
  ShowPage(*PopupNormal);
  StartCountdowns();
  ChangeTextCountFlower();
  ChangebtnExchange();
}

void EventMotherDay::ShowPage(engine::Node& page) {
  // Pages are compared by address, so page must be one of these three; another node would leave
  // them all hidden.
  for (engine::Node* shown : {&*PopupNormal, &*PopupBuyFlower, &*PanelTut}) shown->SetActive(shown == &page);
}

// CloseMoreFlower and CloseTut call this too, as they bring the normal page back.
void EventMotherDay::StartCountdowns() { StartRoutine(RunTimeEvent(txtTime, MotherDay().timeEnd), "countdown"); }

void EventMotherDay::ChangeTextCountFlower() { txtCountFlower->SetNumber(MotherDay().flower); }

void EventMotherDay::ChangebtnExchange() {
  for (int i = 0; i < kGifts; ++i) {
    btnExchange.at(i)->SetActive(!Exchanged(i));
    tick.at(i)->SetActive(Exchanged(i));
  }
}

void EventMotherDay::Exchange(int index) {
  if (index < 0 || index >= kGifts || Exchanged(index)) return;
  AudioController::instance->ClickButton();
  // Having exactly the price is enough: at a cost of 50, 50 flowers trade and leave 0, while 49
  // lead to the buy page with nothing taken.
  if (MotherDay().flower < cost_.at(index)) return OpenBuyFlower();
  MotherDay().flower -= cost_.at(index);
  ChangeTextCountFlower();
  ClosePopup();
  OpenBox::instance->InitObject(look_.at(index), gifts_.at(index), kMotherBox);
  // Must be saved before ChangebtnExchange runs, which reads it to swap the button for the tick.
  MotherDay().exchange_motherday[GiftKey(index)] = true;
  ChangebtnExchange();
}

void EventMotherDay::OpenBuyFlower() {
  AudioController::instance->ClickPopup();
  ShowPage(*PopupBuyFlower);
  ShowAdButton();
}

void EventMotherDay::ShowAdButton() {
  // After four ads the button is still there; after the fifth the countdown takes its place.
  const bool adsLeft = MotherDay().count_ads < kAdsADay;
  btnAdsFlower->SetActive(adsLeft);
  timeAds_->SetActive(!adsLeft);
  // The day's ads come back with the daily reset.
  if (!adsLeft) StartRoutine(RunTimeEvent(txtTimeAds, Player().timeLogin), "adsCountdown");
}

void EventMotherDay::BuyFlower(int index) {
  AudioController::instance->ClickButton();
  if (index == kAd) {
    // The cap is tested here as well as when the button is drawn. The count goes up in the
    // rewarded callback, so merely starting an ad does not use one of the five.
    if (MotherDay().count_ads >= kAdsADay) return;
    const auto rewarded = Guard([this] {
      ++MotherDay().count_ads;
      AddFlowers(kFlowers[kAd], kAd, kFlying[kAd]);
      ShowAdButton();
    });
    AdsControl::instance->WatchAd(kAdPlacement, rewarded, [] { NoAdsControl::instance->Init(); });
  } else if (index == kGems) {
    // Short of gems, the player goes to the gem top-up, which SpendGems opens.
    if (Hub().Spoon() < kGemPrice) ClosePopup();
    // Flowers are added only when SpendGems returns true. With exactly 10 gems the popup stays
    // open; with 9 it has already been closed above.
    if (SpendGems(kGemPrice, kMotherBox, MetricsControl::GEM::TARGET::_buy_item)) {
      AddFlowers(kFlowers[kGems], kGems, kFlying[kGems]);
    }
  } else if (index == kBought) {
    // The flowers are added by the callback given to Purchase, not by the tap itself.
    Purchase(kBouquet, Guard([this] { AddFlowers(kFlowers[kBought], kBought, kFlying[kBought]); }));
  }
}

void EventMotherDay::AddFlowers(int flowers, int source, int icons) {
  // The total changes before any icon flies, so the icons are only for show and their number need
  // not match: an ad's 10 flowers fly as 3 icons.
  MotherDay().flower += flowers;
  ChangeTextCountFlower();
  const engine::Vec2 from = iconRose.at(source)->WorldPosition();
  const engine::Node* button = Hub().menu->Button("btnMotherDay");
  // The icons fly to the event's menu button, or to the flower count when the menu returns no such
  // button.
  const engine::Vec2 to = button ? button->WorldPosition() : txtCountFlower->WorldPosition();
  for (int i = 0; i < icons; ++i) {
    // Each icon starts up to 0.5 to the left or right of the rose, so that they do not all fly as
    // one.
    Hub().CreateItemFly({from.x + platform::RandomFloat(-kScatter, kScatter), from.y}, to, StringData::Fly_Flower);
  }
}

void EventMotherDay::CloseMoreFlower() {
  AudioController::instance->ClickPopup();
  ShowPage(*PopupNormal);
  StartCountdowns();
}

void EventMotherDay::OpenTut() {
  AudioController::instance->ClickPopup();
  ShowPage(*PanelTut);
}

void EventMotherDay::CloseTut() {
  AudioController::instance->ClickPopup();
  ShowPage(*PopupNormal);
  StartCountdowns();
}

void EventMotherDay::ClosePopup() { PopupStack::instance->Close(node()); }

}  // namespace zaffrin
