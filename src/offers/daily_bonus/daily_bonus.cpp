/*
 * Runs the daily bonus popup, from the choice of buttons to the payout. `OnEnable` draws the week
 * and then shows either the claim buttons or a countdown, depending on the deadline in
 * `timedailybonus`. Both kinds of claim end in `ClaimDaily`, which pays, moves the deadline and
 * the day on, and leaves the closing to `CloseLater`. `clickButton` is shared by these steps and
 * limits an opening to one payout. `getcustomer` carries the seventh day's customer from `Pay` to
 * `CloseLater`.
 */
#include "offers/daily_bonus/daily_bonus.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/shell/notices.h"
#include "core/text/custom_localization.h"
#include "events/calendar/countdown.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Record = MetricsControl::DAILY_REWARD;

constexpr char kPlacement[] = "daily_bonus";
constexpr char kAdPlacement[] = "ad_x2_dailybonus";
constexpr double kPlainClaimDelay = 3.5;
constexpr double kCloseDelay = 2;
constexpr std::chrono::hours kNextClaim{24};
constexpr float kCoinIconScale = 0.5f;
constexpr int kLastDay = DailyBonus::kDays - 1;

/// `getcustomer`: the first seventh day's customer is still to come, has come and waits to be shown, or was shown.
enum CustomerGift { kCustomerToCome, kCustomerToShow, kCustomerShown };

PublicData& Bonus() { return Player(); }

void Report(Record::ACTION_TYPE type, Analytics::Text time = {}, Record::WATCH_AD ad = {}, Analytics::Text day = {}) {
  // Only an action is reported as a collect; the start and end reports carry a default type.
  MetricsControl::instance->LogEventDailyReward(
      type, time, type == Record::ACTION_TYPE::_action ? Record::TYPE::_collect : Record::TYPE{}, ad, day);
}

}  // namespace

ENGINE_DESCRIBE(DailyBonus) {
  FIELD(imgDay);
  FIELD(icons_);
  FIELD(amounts_);
  FIELD(labels_);
  FIELD(lockObj);
  FIELD(selectDaily);
  FIELD(btnx2);
  FIELD(txtX2Claim);
  FIELD(btnX);
  FIELD(btnXX);
  FIELD(countdown_);
  FIELD(txtTime);
  FIELD(D7Gem);
  FIELD(D7Customer);
  FIELD(popupGiftD7);
  FIELD(reward_);
  FIELD(firstCustomer);
  FIELD(soundClaim);
  HANDLER(ClaimDaily);
  HANDLER(Claimx2);
  HANDLER(Closepopup);
}

bool DailyBonus::OpenByItself() {
  // `instance` is tested first because the later checks use it. The popup does not open by itself
  // while its menu button is hidden.
  if (!instance || !Hub().menu->IsShown("btnDailyBonus") || !instance->CheckDailyBonus()) return false;
  instance->Open();
  return true;
}

void DailyBonus::DressButton(engine::Node& button) {
  button.Find("notice")->SetActive(!IsAhead(Bonus().timedailybonus));
}

bool DailyBonus::CheckDailyBonus() const {
  return !IsAhead(Bonus().timedailybonus) && AdsControl::instance->CheckIsReadlyAds();
}

bool DailyBonus::CheckShowPopupDailyBonus() {
  // The start of today is never ahead of now, so a new player's first claim is due at once.
  if (Bonus().timedailybonus.empty()) Bonus().timedailybonus = TimeToString(DayStart(Now()));
  return !IsAhead(Bonus().timedailybonus);
}

void DailyBonus::Open() {
  if (PopupStack::instance->IsOpen(node())) return;
  PopupStack::instance->Open(node());
}

void DailyBonus::OnEnable() {
  timeDailyBonus = static_cast<float>(engine::GameTime());
  Report(Record::ACTION_TYPE::_start);
  txtX2Claim->SetText(CustomLocalization::Localize("claim") + " x2");
  clickButton = false;
  ShowCells();
  // The check comes first because it may also write the deadline that it tests.
  CheckShowPopupDailyBonus() ? CheckShowDaily() : CheckShowDaily2();
  const bool customerToCome = Bonus().getcustomer == kCustomerToCome;
  D7Gem->SetActive(!customerToCome);
  D7Customer->SetActive(customerToCome);
  // `Claimx2` switches these off, and they would otherwise still be off at the next opening.
  btnX->SetInteractable(true);
  btnx2->SetInteractable(true);
}

void DailyBonus::ShowCells() {
  // `day` counts from 0 and is the next day to claim. At 3, the first three cells are locked and
  // the cell labelled with day 4 is selected.
  const int today = Bonus().day;
  for (int i = 0; i < kDays; ++i) {
    selectDaily.at(i)->SetActive(i == today);
    lockObj.at(i)->SetActive(i < today);
    labels_.at(i)->SetText(CustomLocalization::Format("bonus_day", i + 1));
    icons_.at(i)->SetSprite(IconOf(reward_.at(i)));
    amounts_.at(i)->SetText(AmountText(reward_.at(i)));
  }
}

void DailyBonus::CheckShowDaily() {
  btnx2->SetActive(true);
  countdown_->SetActive(false);
  btnXX->SetActive(false);
  btnX->SetActive(false);
  // The doubled claim is offered alone at first; the plain one joins it after 3.5 seconds.
  StartRoutine(ShowBtnX(), "ShowBtnX");
}

engine::Routine DailyBonus::ShowBtnX() {
  co_await engine::Seconds(kPlainClaimDelay);
  // Without this test, a claim made during the wait would be followed by the button coming back.
  if (!clickButton) btnX->SetActive(true);
}

void DailyBonus::CheckShowDaily2() {
  btnx2->SetActive(false);
  btnX->SetActive(false);
  countdown_->SetActive(true);
  btnXX->SetActive(true);
  StartRoutine(RunTimeEvent(txtTime, Bonus().timedailybonus), "runNextTime");
}

void DailyBonus::ClaimDaily(int index) {
  // Only a due claim pays, once an opening.
  if (clickButton || IsAhead(Bonus().timedailybonus) || (index != 1 && index != 2)) return;
  // Set before paying, so that a further call in this opening returns at the check above.
  clickButton = true;
  AudioController::instance->ClickButton();
  engine::PlaySound(soundClaim);
  btnx2->SetActive(false);
  btnX->SetActive(false);

  // A saved day outside 0 to 6 is brought to the nearest valid cell, since it is used as an index
  // below.
  const int day = std::clamp(Bonus().day, 0, kLastDay);
  Pay(day, index);
  Bonus().timedailybonus = TimeToString(NextDayDeadline(kNextClaim));
  Report(Record::ACTION_TYPE::_action, {}, index == 2 ? Record::WATCH_AD::_yes : Record::WATCH_AD::_no, day + 1);
  // After the seventh day, index 6, the cycle starts again at 0. The report above counts from 1
  // and so names day 7.
  Bonus().day = day == kLastDay ? 0 : day + 1;
  lockObj.at(day)->SetActive(true);
  Hub().menu->ShowHideBtnMenu();
  CallAfter(kCloseDelay, [this] { CloseLater(); });
}

void DailyBonus::Pay(int day, int times) {
  // The customer is given once, whatever `times` is. The changed state makes every later seventh
  // day pay its entry in `reward_`, and tells `CloseLater` to show the gift popup.
  if (day == kLastDay && Bonus().getcustomer == kCustomerToCome) {
    User().dataCustomer.listCustomerDatas.at(firstCustomer.customer).unlocked = true;
    Credit(firstCustomer);
    Bonus().getcustomer = kCustomerToShow;
    return;
  }
  // A copy, so that multiplying does not raise the configured reward for later claims. An amount
  // of 50 claimed with an ad pays 100.
  Reward reward = reward_.at(day);
  reward.amount *= times;
  Delivery delivery{.placement = kPlacement, .from = imgDay.at(day)->WorldPosition()};
  if (reward.kind == StringData::ItemCoin) delivery.scale = kCoinIconScale;
  if (reward.kind < StringData::kItemSlots) delivery.icons = reward.amount;
  Grant(reward, delivery);
}

void DailyBonus::CloseLater() {
  btnx2->SetActive(false);
  btnX->SetActive(false);
  // The player may have closed the popup during the delay. The customer is still presented then.
  if (PopupStack::instance->IsOpen(node())) Closepopup();
  if (Bonus().getcustomer == kCustomerToShow) {
    // Marked before the gift popup opens, so it is shown once. Until this runs the state stays at
    // `kCustomerToShow`, and the close after a later claim would show it.
    Bonus().getcustomer = kCustomerShown;
    PopupStack::instance->Open(*popupGiftD7);
  }
}

void DailyBonus::Claimx2() {
  // Off while the ad is pending, so one tap asks for one ad. A failed ad turns it on again.
  btnx2->SetInteractable(false);
  AudioController::instance->ClickButton();
  const auto rewarded = Guard([this] {
    // If the plain claim was made while the ad was pending, `clickButton` makes this call pay
    // nothing.
    ClaimDaily(2);
    const std::string& map = DataPlayScenes->nameEvent;
    if (map != kWorldMap) {
      MetricsControl::instance->LogEventsInGame(map, MetricsControl::EVENTS::ACTION_NAME::_rewarded_video, {},
                                                kAdPlacement);
    }
    btnX->SetInteractable(false);
  });
  const auto failed = Guard([this] {
    btnx2->SetInteractable(true);
    btnX->SetInteractable(true);
    NoAdsControl::instance->Init();
  });
  AdsControl::instance->WatchAd(kAdPlacement, rewarded, failed);
}

void DailyBonus::Closepopup() {
  // Keeps the end, with the seconds since opening, from being reported for a popup that is already
  // closed.
  if (!PopupStack::instance->IsOpen(node())) return;
  Report(Record::ACTION_TYPE::_end, fmt::format("{}", engine::GameTime() - timeDailyBonus));
  PopupStack::instance->Close(node());
}

}  // namespace zaffrin
