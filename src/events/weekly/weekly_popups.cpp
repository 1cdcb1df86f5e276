/*
 * Opens a weekly event's popup, fills it from the saved event data and closes it by way of its
 * clips. Open clears the closing latch, registers with the popup stack in a level or on a map, and
 * asks the derived popup for its content. Close starts the end clip, and Deactive then drops the
 * stack entry, hides the popup and, in a level, hands back to the results. On the map, a control
 * picks which of the three popups to open from the manager's kind.
 */
#include "events/weekly/weekly_popups.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "events/calendar/countdown.h"
#include "events/weekly/event_gameplay_manager.h"
#include "events/weekly/weekly_icons.h"
#include "events/wheel/jackpot.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/end_game_control.h"
#include "map/hub/select_level_control.h"

namespace zaffrin {
namespace {

constexpr char kTimer[] = "timer";
constexpr char kReveal[] = "reveal";
constexpr int kFirstStageCakes = 3;
constexpr int kCakeCount = 5;
constexpr int kPieceSlots = 3;
/// The second stage's bar, before the reveal fills it in.
constexpr float kRevealFill = 0.84f;

/// By the counted wins of the whole event: the first stage's bar takes 0 to 8, the second's 9 to 25.
constexpr float kBarFill[] = {0.16f,  0.24f,  0.32f,  0.40f,  0.465f, 0.54f,  0.63f,  0.695f, 0.76f,
                              0.18f,  0.245f, 0.295f, 0.345f, 0.395f, 0.445f, 0.495f, 0.545f, 0.585f,
                              0.625f, 0.665f, 0.705f, 0.745f, 0.785f, 0.825f, 0.865f, 0.90f};

}  // namespace

ENGINE_DESCRIBE(WeeklyPopup) {
  FIELD(txtTimer);
  FIELD(popupAnimation);
  HANDLER(Open);
  HANDLER(Close);
  HANDLER(Play);
  HANDLER(Deactive);
}

void WeeklyPopup::Open() {
  closing_ = false;
  SetActive(true);
  // Opening from a badge marks the window as shown too, so the map will not open the popup by
  // itself later in it.
  if (EventGameplayManager::instance) EventGameplayManager::instance->SetFirstOpen();
  if (InMapScene()) AudioController::instance->ClickPopup();
  if (InLevelScene() || InMapScene()) PopupStack::instance->Push(node(), Guard([this] { Close(); }));
  CoolDown();
  popupAnimation->Play(StartClip());
  ShowContent();
}

void WeeklyPopup::CoolDown() {
  StopRoutine(kTimer);
  StartRoutine(RunTimeWeekly(txtTimer, EventGameplayManager::EndsIn()), kTimer);
}

void WeeklyPopup::CloseSound() const { AudioController::instance->ClickPopup(); }

void WeeklyPopup::Close() {
  // Lets one close through: a second tap or a back key during the end clip neither repeats the
  // sound nor restarts the clip. The next Open clears the latch.
  if (std::exchange(closing_, true)) return;
  CloseSound();
  popupAnimation->Play(EndClip());
}

void WeeklyPopup::Play() {
  // Close does not tell whether it did anything, so the latch is checked here too; otherwise a tap
  // during the end clip would run AfterPlay again.
  if (closing_) return;
  Close();
  AfterPlay();
}

void WeeklyPopup::Deactive() {
  // A popup opened again before its end clip finished has cleared the latch and must stay on
  // screen.
  if (!closing_) return;
  // Whichever scene it is in, its entry leaves the popup stack with it, so that the next back key reaches what lies
  // beneath rather than a popup that has gone.
  PopupStack::instance->Drop(node());
  SetActive(false);
  if (InLevelScene()) HandBack();
}

// The jackpot spin.

ENGINE_DESCRIBE(SpinPopupUIControl) {
  INHERIT(WeeklyPopup);
  FIELD(img);
  FIELD(spr);
  OPTIONAL(txtJackpot);
}

void SpinPopupUIControl::ShowContent() {
  const int tier = std::clamp(User().eventData.dataEventGameSpin.indexSpin, 0, kTopWheelTier);
  img->SetSprite(spr.at(tier));
  if (txtJackpot) txtJackpot->SetNumber(JackpotGems(tier));
}

void SpinPopupUIControl::HandBack() const {
  if (EndGameControl* results = WeeklyResults()) results->DeactiveSpinUI();
}

// The sugar deluxe.

ENGINE_DESCRIBE(SugarPopupUI) {
  INHERIT(WeeklyPopup);
  FIELD(imgCake);
  FIELD(imgBar);
  FIELD(sprCake);
  FIELD(objGift);
  FIELD(objBar);
  FIELD(objCount);
  FIELD(FXBar);
}

// countWin restarts at each cake, so the previous cake's target is added back: at cake 2 with 3
// wins this gives 5 + 3 = 8, the last entry of the first stage's bar.
int SugarPopupUI::TotalWins() {
  const DataEventGameSugar& sugar = User().eventData.dataEventGameSugar;
  const int cake = std::clamp(sugar.indexCake, 0, kCakeCount - 1);
  return sugar.countWin + (cake == 0 ? 0 : EventGameplayManager::targetWinSugar[cake - 1]);
}

void SugarPopupUI::ChangeBarSize(int countwin) {
  if (countwin >= 0 && countwin < std::ssize(kBarFill)) imgBar->SetFill(kBarFill[countwin]);
}

// A stage of -1 matches neither index and so hides both bars and both counts.
void SugarPopupUI::ShowStage(int stage) {
  for (int i = 0; i < 2; ++i) {
    objBar.at(i)->SetActive(i == stage);
    objCount.at(i)->SetActive(i == stage);
  }
}

// Cakes 0 to 2 make up the first stage. Past them, a collected event shows no bar or gift, the
// first opening plays the reveal, and later ones go straight to the second bar. Gifts already won
// are hidden: at cake 1, gifts 1 and 2 remain.
void SugarPopupUI::ShowContent() {
  DataEventGameSugar& sugar = User().eventData.dataEventGameSugar;
  FXBar->SetActive(false);
  // A reveal left from an earlier opening would otherwise go on switching bars over the new
  // content.
  StopRoutine(kReveal);
  const int cake = std::clamp(sugar.indexCake, 0, kCakeCount - 1);
  const bool first_stage = cake < kFirstStageCakes;
  imgCake->SetSprite(sprCake.at(first_stage ? 0 : 1));
  if (first_stage) {
    ShowStage(0);
    for (int k = 0; k < kCakeCount; ++k) objGift.at(k)->SetActive(k < kFirstStageCakes && k >= cake);
    return ChangeBarSize(TotalWins());
  }
  if (sugar.isCollect) {
    ShowStage(-1);
    for (const auto& gift : objGift) gift->SetActive(false);
    return;
  }
  if (!sugar.isShow) {
    ShowStage(0);
    for (const auto& gift : objGift) gift->SetActive(false);
    imgBar->SetFill(kRevealFill);
    // Set before the routine runs, so a reveal that is cut short is not played again.
    sugar.isShow = true;
    return StartRoutine(ActionFx(), kReveal);
  }
  ShowStage(1);
  for (int k = 0; k < kCakeCount; ++k) objGift.at(k)->SetActive(k >= kFirstStageCakes && k >= cake);
  ChangeBarSize(TotalWins());
}

// The first bar goes after 0.66 seconds and the second comes 1.5 seconds later, so the effect has
// the space to itself in between. The real count then replaces the reveal's fill.
engine::Routine SugarPopupUI::ActionFx() {
  FXBar->SetActive(true);
  co_await engine::RealSeconds(0.66);
  objBar.at(0)->SetActive(false);
  objCount.at(0)->SetActive(false);
  co_await engine::RealSeconds(1.5);
  ShowStage(1);
  for (int k = kFirstStageCakes; k < kCakeCount; ++k) objGift.at(k)->SetActive(true);
  ChangeBarSize(TotalWins());
}

void SugarPopupUI::CloseSound() const {
  if (InMapScene()) AudioController::instance->ClickButton();
}

void SugarPopupUI::AfterPlay() {
  if (InMapScene() && Hub().IsWorldMap()) Hub().OpenNextLevel(User().levelSave.lastLevel);
}

void SugarPopupUI::HandBack() const {
  if (EndGameControl* results = WeeklyResults()) results->DeactiveSugarUI();
}

// Rovu Delight.

ENGINE_DESCRIBE(RovuPopupUI) {
  INHERIT(WeeklyPopup);
  FIELD(objBolt);
  FIELD(objCheck);
}

// With 2 pieces, slots 0 and 1 show the check and slot 2 the bolt.
void RovuPopupUI::ShowContent() {
  const int pieces = User().eventData.dataEventGameRovuDelight.index;
  for (int k = 0; k < kPieceSlots; ++k) {
    objBolt.at(k)->SetActive(k >= pieces);
    objCheck.at(k)->SetActive(k < pieces);
  }
}

void RovuPopupUI::HandBack() const {
  if (EndGameControl* results = WeeklyResults()) results->DeactiveRovuUI();
}

// The map's popups.

ENGINE_DESCRIBE(UISLMControl) {
  FIELD(objUISpin);
  FIELD(objUISugar);
  FIELD(objUIRovu);
}

bool UISLMControl::ShowEventGamePlayOnce() {
  // CheckFirstOpen also answers true when no event runs, so past this line there is a popup to
  // open. Opening it marks the window, and the next call returns false.
  if (!instance || !EventGameplayManager::instance || EventGameplayManager::instance->CheckFirstOpen()) return false;
  instance->ShowEventGamePlay();
  return true;
}

void UISLMControl::ShowEventGamePlay() {
  switch (EventGameplayManager::Kind()) {
    case kJackpotSpin: return objUISpin->Open();
    case kSugarDeluxe: return objUISugar->Open();
    case kRovuDelight: return objUIRovu->Open();
    default: return;
  }
}

}  // namespace zaffrin
