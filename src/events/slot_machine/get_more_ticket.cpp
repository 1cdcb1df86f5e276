/*
 * Sells spin tickets in three ways: for a watched ad, for gems or for a purchase. Each way first
 * secures its payment, then reports the source, credits the tickets and ends in Leave(true), which
 * redraws the machine's count and closes the popup. The ad limit and the gem deal come from the
 * remote tuning values, read afresh at each use.
 */
#include "events/slot_machine/get_more_ticket.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/shell/notices.h"
#include "events/calendar/countdown.h"
#include "events/slot_machine/daily_spin.h"
#include "map/hub/event_visit.h"
#include "map/offers/offer_table.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using SLOT = MetricsControl::SLOT_MACHINE;

constexpr char kAdPlacement[] = "ad_ticket";
constexpr char kBundle[] = "ticket_bundle";
constexpr int kGemsPerTicket = 10;
constexpr int kFlyingTickets = 3;

const TuningValues& Tuning() { return *RemoteConfigController::instance; }

void Report(SLOT::TYPE_UNLOCK how) {
  MetricsControl::instance->LogEventSlotMachine(SLOT::ACTION_TYPE::_action, SLOT::ACTION_NAME::_spin, 0, how, "ticket");
}

void AddTickets(int tickets) { Credit({StringData::ItemTicket, tickets}); }

}  // namespace

ENGINE_DESCRIBE(GetMoreTicket) {
  FIELD(btnAds);
  FIELD(iconIap);
  FIELD(txtGem);
  FIELD(timer);
  FIELD(txtTime);
  FIELD(txtCountGem);
  FIELD(dailyspin);
  HANDLER(BuyTicketAds);
  HANDLER(BuyTicketGem);
  HANDLER(BuyIap);
  HANDLER(ClosePopup);
}

// The price follows the number of tickets in the deal: 5 tickets cost 50 gems. A negative tuning
// value counts as 0, so the price cannot fall below zero.
int GetMoreTicket::GemPrice() const { return std::max(Tuning().count_ticket_gem, 0) * kGemsPerTicket; }

void GetMoreTicket::OnEnable() {
  const bool adsLeft = Player().countAdsSpin < Tuning().count_ads_spin;
  btnAds->SetActive(adsLeft);
  timer->SetActive(!adsLeft);
  // The day's ad tickets come back with the daily reset.
  if (!adsLeft) StartRoutine(RunTimeEvent(txtTime, Player().timeLogin), "countdown");
  txtGem->SetNumber(GemPrice());
  txtCountGem->SetText(fmt::format("+{}", Tuning().count_ticket_gem));
}

void GetMoreTicket::BuyTicketAds() {
  AudioController::instance->ClickButton();
  // The button was shown or hidden when the popup opened, so the limit is tested again at the tap.
  if (Player().countAdsSpin >= Tuning().count_ads_spin) return;
  const auto rewarded = Guard([this] {
    Report(SLOT::TYPE_UNLOCK::_watch_ad);
    AddTickets(1);
    // Counted in the reward callback and not at the tap, so asking for an ad does not by itself
    // use up one of the day's.
    ++Player().countAdsSpin;
    EventVisit::ReportRewardedAd(kAdPlacement);
    Leave(true);
  });
  AdsControl::instance->WatchAd(kAdPlacement, rewarded, [] { NoAdsControl::instance->Init(); });
}

void GetMoreTicket::BuyTicketGem() {
  AudioController::instance->ClickButton();
  // SpendGems has to succeed first; if it returns false, nothing is credited and the popup stays
  // open.
  if (!SpendGems(GemPrice(), "slot_machine", MetricsControl::GEM::TARGET::_buy_item)) return;
  Report(SLOT::TYPE_UNLOCK::_gem);
  AddTickets(Tuning().count_ticket_gem);
  Leave(true);
}

void GetMoreTicket::BuyIap() {
  AudioController::instance->ClickButton();
  Purchase(kBundle, Guard([this] {
             for (const Reward& reward : FindOffer(kBundle).rewards) Credit(reward);
             Report(SLOT::TYPE_UNLOCK::_iap);
             Leave(true);
           }));
}

void GetMoreTicket::ClosePopup() { Leave(false); }

void GetMoreTicket::Leave(bool granted) {
  // A reward can arrive after the popup has been closed. Its tickets are credited before this
  // call, so only the closing and the flight are skipped.
  if (!PopupStack::instance->IsOpen(node())) return;
  dailyspin->ShowTickets();
  PopupStack::instance->Close(node());
  if (!granted) return;
  // Serves the flight alone: three icons fly however many tickets were credited.
  const Reward ticket{StringData::ItemTicket, 1};
  FlyIcons(
      ticket,
      {.from = iconIap->WorldPosition(), .to = dailyspin->imgIconTicket->WorldPosition(), .icons = kFlyingTickets});
}

}  // namespace zaffrin
