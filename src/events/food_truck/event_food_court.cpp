/*
 * Runs the food court's popup and the track of wins shown in it. Progress lives in the save:
 * GiftDue compares the win count with the claimed flags, and the entry choice, the opening page
 * and Claim all rely on it. Claiming the last gift ends the run by moving the saved start ahead,
 * which keeps the calendar from opening the event again until then. The track can be fed by the
 * popup, or can add up the saved wins itself when it is enabled.
 */
#include "events/food_truck/event_food_court.h"

#include <numeric>

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/event_tables.h"
#include "core/text/custom_localization.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/world/event_progress.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr char kCourtMap[] = "selectmapFoodCourt";
constexpr char kCourtPlacement[] = "food_court";
constexpr int kWinsPerGift = 5;
constexpr int kGifts = 3;
constexpr int kWins = kWinsPerGift * kGifts;
constexpr int kDaysBeforeNextCourt = 3;

DataEventFoodCourt& Court() { return User().eventData.dataEventFoodCourt; }

// Pointers into the save, in the order of the gifts, so that Claim can set a flag by the gift's
// number.
std::array<bool*, kGifts> Claimed() {
  DataEventFoodCourt& saved = Court();
  return {&saved.getReward1, &saved.getReward2, &saved.getReward3};
}

}  // namespace

ENGINE_DESCRIBE(EventFoodCourt) {
  FIELD(popupIntro);
  FIELD(popupthuong);
  FIELD(popupReward);
  FIELD(txtCollected);
  FIELD(imgBox);
  FIELD(spr_box);
  FIELD(imgLid);
  FIELD(spr_lid);
  FIELD(progress);
  FIELD(btnGo);
  FIELD(txtTime);
  FIELD(gift5);
  FIELD(gift10);
  FIELD(gift15);
  HANDLER(GotoFoodCourt);
  HANDLER(Claim);
  HANDLER(ClosePopup);
  HANDLER(ShowPopupThuong);
  HANDLER(ShowPopupIntro);
  HANDLER(ShowPopupReward);
}

void EventFoodCourt::Open() {
  if (!instance) return;
  // A court without restaurants is given its draw before the popup shows.
  if (Court().listRoundFoodCourt.empty()) EventManager::RandomFoodCourt();
  PopupStack::instance->Open(instance->node());
}

bool EventFoodCourt::ShowsButton() {
  const bool shown = Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing &&
                     EventManager::Runs(EventState::FoodCourt);
  // Written on every call, so the flag is also cleared when the button is not shown.
  if (auto& table = *DataBaseFoodCourt::instance) table->isEvent = shown && engine::SceneName() == kCourtMap;
  return shown;
}

std::string EventFoodCourt::ButtonCountdown() { return EventCountdownText(TimeLeft(Court().timeEnd)); }

bool EventFoodCourt::OpenOnEntry() {
  DataEventFoodCourt& saved = Court();
  const bool shown = Hub().menu->IsShown("btnFoodCourt");
  // exchange marks the opening as used while it reads the flag. The button is tested before it, so
  // a visit without the button does not use up the one opening.
  const bool opens = engine::SceneName() == kCourtMap
                         ? (shown && !std::exchange(saved.showintro, true)) || GiftDue()
                         : shown && Hub().IsWorldMap() && !std::exchange(saved.showPopup, true);
  if (opens) Open();
  return opens;
}

std::optional<int> EventFoodCourt::GiftDue() {
  const int won = Court().countFoodCourt;
  const auto claimed = Claimed();
  // The lowest unclaimed gift comes first. With 10 wins and nothing claimed this gives 0, then 1
  // once that is claimed, and then nothing until 15 wins.
  for (int gift = 0; gift < kGifts; ++gift) {
    if (won >= (gift + 1) * kWinsPerGift && !*claimed[gift]) return gift;
  }
  return {};
}

void EventFoodCourt::OnEnable() {
  DataEventFoodCourt& saved = Court();
  indexFoodCourt = saved.countFoodCourt;
  StartRoutine(RunTimeEvent(txtTime, saved.timeEnd));
  // The order matters, as the first match picks the page: progress while showPopup is unset, even
  // if a gift is due, then the gift, then the intro once.
  if (!std::exchange(saved.showPopup, true)) return ShowPopupThuong();
  if (GiftDue()) return ShowPopupReward();
  if (!std::exchange(saved.showintro, true)) return ShowPopupIntro();
  ShowPopupThuong();
}

void EventFoodCourt::ShowPage(const engine::Ref<engine::Node>& page) {
  for (const auto& each : {popupIntro, popupthuong, popupReward}) each->SetActive(each == page);
  // The reward page hides the button too, on whichever map it is.
  btnGo->SetActive(page != popupReward && engine::SceneName() != kCourtMap);
}

void EventFoodCourt::ShowPopupThuong() {
  ShowPage(popupthuong);
  // Comes after the page is shown: if that enables the track, the track's OnEnable writes its own
  // sum, and this count has to replace it.
  progress->changeUI(indexFoodCourt);
}

void EventFoodCourt::ShowPopupIntro() { ShowPage(popupIntro); }

void EventFoodCourt::ShowPopupReward() {
  const std::optional<int> gift = GiftDue();
  // With no gift due there is no box to pick a picture for, so the progress page stands in.
  if (!gift) return ShowPopupThuong();
  ShowPage(popupReward);
  txtCollected->SetText(fmt::format("{} : x{}", CustomLocalization::Localize("des_food_court_1"), indexFoodCourt));
  imgBox->SetSprite(spr_box.at(*gift));
  imgLid->SetSprite(spr_lid.at(*gift));
}

void EventFoodCourt::GotoFoodCourt() {
  AudioController::instance->ClickButton();
  LoadingControl::instance->Loading(kCourtMap);
}

void EventFoodCourt::Claim() {
  // Worked out again at the press, and its flag is set before the box opens, so the same gift
  // cannot be handed out twice.
  const std::optional<int> gift = GiftDue();
  if (!gift) return;
  *Claimed()[*gift] = true;
  const Rewards* contents[kGifts] = {&gift5, &gift10, &gift15};
  OpenBox::instance->InitObject(*gift, *contents[*gift], kCourtPlacement);
  // GiftDue goes in order, so the last gift means that all three are claimed and the run is over.
  if (*gift == kGifts - 1) {
    DataEventFoodCourt& saved = Court();
    saved.levelIndex = {};
    // OpenWindow answers false while this start is ahead. Claimed on a Saturday, the court stays
    // shut until Tuesday starts.
    saved.timeStart = TimeToString(DayStart(Now() + std::chrono::days(kDaysBeforeNextCourt)));
    saved.buySale = false;
    // The state would otherwise stay FoodCourt until the next check. It is cleared before the menu
    // is refreshed, so that the event's button goes at once.
    if (EventManager::instance) EventManager::instance->eventState = EventState::None;
    Hub().menu->ShowHideBtnMenu();
  }
  MetricsControl::instance->LogEventsLevel(kCourtPlacement, MetricsControl::EVENTS::ACTION_NAME::_collect_reward, {},
                                           {});
  AudioController::instance->ClickButton();
  SetActive(false);
}

void EventFoodCourt::ClosePopup() { PopupStack::instance->Close(node()); }

ENGINE_DESCRIBE(ChangeUIMapFoodCourt) {
  FIELD(slider_food_court);
  FIELD(txt_count_FoodCourt);
  FIELD(giftFoodCourt);
  FIELD(imgSelected);
  OPTIONAL(popupshowReward);
  FIELD(img);
  FIELD(spr);
  HANDLER(ShowReward);
}

void ChangeUIMapFoodCourt::OnEnable() {
  const std::vector<int>& drawn = Court().listRoundFoodCourt;
  // Stops at the shorter list, and a number without a picture leaves that image as it was.
  for (int place = 0; place < std::ssize(img) && place < std::ssize(drawn); ++place) {
    if (drawn[place] >= 0 && drawn[place] < std::ssize(spr)) img[place]->SetSprite(spr[drawn[place]]);
  }
  const auto& won = Court().levelIndex;
  // levelIndex holds a number of wins for each restaurant, and the track shows their sum.
  changeUI(std::accumulate(won.begin(), won.end(), 0));
}

void ChangeUIMapFoodCourt::changeUI(int k) {
  // The bar stops at full, while the number beside it shows k as it is.
  slider_food_court->SetValue(static_cast<float>(std::clamp(k, 0, kWins)) / kWins);
  txt_count_FoodCourt->SetNumber(k);
  for (const auto& bubble : popupshowReward) bubble->SetActive(false);
  // At 7 wins, 7 / 5 gives 1: the first gift is marked as reached and the other two still show as
  // gifts.
  const int reached = std::clamp(k / kWinsPerGift, 0, kGifts);
  for (int gift = 0; gift < kGifts; ++gift) {
    giftFoodCourt.at(gift)->SetActive(gift >= reached);
    imgSelected.at(gift)->SetActive(gift < reached);
  }
}

void ChangeUIMapFoodCourt::ShowReward(int k) {
  AudioController::instance->ClickButton();
  for (int gift = 0; gift < std::ssize(popupshowReward); ++gift) {
    // Pressing a gift whose bubble is already open closes it.
    popupshowReward[gift]->SetActive(gift == k && !popupshowReward[gift]->activeSelf());
  }
}

}  // namespace zaffrin
