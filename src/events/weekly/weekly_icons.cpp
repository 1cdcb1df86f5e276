/*
 * Shows how far the player has come in the running weekly event, and changes that progress in the
 * user's event data, which the weekly popups read too. A won level goes through CountWin first,
 * which updates the counter, and then through Init, which draws the change arriving from the count
 * before it. The checks that open the wheel or a cake's box belong after that. The base icon
 * shares the countdown, the clips and the tap, and each kind supplies its own figures and its way
 * of moving the results aside.
 */
#include "events/weekly/weekly_icons.h"

#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/tables/string_data.h"
#include "events/calendar/countdown.h"
#include "events/weekly/event_gameplay_manager.h"
#include "events/weekly/weekly_popups.h"
#include "events/wheel/jackpot.h"
#include "events/wheel/spin_ui_control.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/end_game_control.h"
#include "map/level_start/pop_up_select_map.h"

namespace zaffrin {
namespace {

constexpr char kCountdown[] = "countdown";
constexpr float kTweenDelay = 1;
constexpr float kTweenSeconds = 0.4f;
constexpr int kRovuPieces = 3;
constexpr int kLastCake = 4;

DataEventGameSpin& Spin() { return User().eventData.dataEventGameSpin; }
DataEventGameSugar& Sugar() { return User().eventData.dataEventGameSugar; }
int& RovuPieces() { return User().eventData.dataEventGameRovuDelight.index; }

bool SceneHas(std::string_view part) { return engine::SceneName().find(part) != std::string::npos; }

void TellResultsOfPieces(int pieces) {
  if (EndGameControl* results = WeeklyResults(); results && InLevelScene()) results->indexEventRovu = pieces;
}

int CakeIndex() { return std::clamp(Sugar().indexCake, 0, kLastCake); }
// Wins used up by the cakes before this one. The targets count over the whole event while countWin
// restarts at each cake, so at cake 2 the base is 5 and CakeNeeds gives 9 - 5 = 4.
int CakeBase() { return CakeIndex() == 0 ? 0 : EventGameplayManager::targetWinSugar[CakeIndex() - 1]; }
int CakeNeeds() { return EventGameplayManager::targetWinSugar[CakeIndex()] - CakeBase(); }

}  // namespace

EndGameControl* WeeklyResults() { return UIControl::instance ? UIControl::instance->endGameControl.get() : nullptr; }

bool InLevelScene() { return SceneHas(StringData::RestaurantScene); }
bool InMapScene() { return SceneHas(StringData::SelectMapScene); }

ENGINE_DESCRIBE(WeeklyIcon) {
  FIELD(txtTime);
  FIELD(anim);
  OPTIONAL(objUI);
  HANDLER(ClickButton);
  HANDLER(EndDeactive);
}

void WeeklyIcon::Show() {
  SetActive(true);
  // The old countdown is stopped first, so that showing the icon again does not leave two routines
  // writing the same text.
  StopRoutine(kCountdown);
  StartRoutine(RunTimeWeekly(txtTime, EventGameplayManager::EndsIn()), kCountdown);
}

void WeeklyIcon::ActiveObj() {
  if (!activeSelf()) {
    Show();
    ShowState();
  }
  anim->Play(ShowClip());
}

void WeeklyIcon::DeActive() {
  if (activeSelf()) anim->Play(HideClip());
}

// On the map the tap counts only while the level-start popup is on screen, and that popup closes
// before the event's opens. Outside a map or a level it does nothing.
void WeeklyIcon::ClickButton() {
  if (!objUI) return;
  if (InMapScene()) {
    if (!PopUpSelectMap::instance || !PopUpSelectMap::instance->activeInScene()) return;
    PopUpSelectMap::instance->Close();
  } else if (InLevelScene()) {
    StepAsideForPopup();
  } else {
    return;
  }
  objUI->Open();
}

// The jackpot spin.

ENGINE_DESCRIBE(IconSpinEvent) {
  INHERIT(WeeklyIcon);
  FIELD(txtCoun);
  FIELD(imgBar);
  OPTIONAL(spinUIControl);
}

int IconSpinEvent::Target() {
  return EventGameplayManager::targetWinSpin[std::clamp(Spin().indexSpin, 0, kTopWheelTier)];
}

void IconSpinEvent::ShowState() {
  txtCoun->SetText(fmt::format("{}/{}", Spin().countWin, Target()));
  ChangeAmount(static_cast<float>(Spin().countWin));
}

// Takes a number of wins, not a fraction as the sugar icon's method of the same name does. At tier
// 2, 3 wins fill 3 / 4 = 0.75, and a surplus leaves the bar full.
void IconSpinEvent::ChangeAmount(float x) { imgBar->SetFill(std::clamp(x / Target(), 0.f, 1.f)); }

void IconSpinEvent::CountWin() { ++Spin().countWin; }

void IconSpinEvent::Init(bool bonus) {
  Show();
  anim->Play(ShowClip());
  if (!bonus) return ShowState();
  // CountWin has already added this win, so the badge starts one lower. With 2 of 4 saved it shows
  // 1/4, waits a second, runs from 0.25 to 0.5, and ShowState then writes 2/4.
  const int won = Spin().countWin;
  txtCoun->SetText(fmt::format("{}/{}", won - 1, Target()));
  ChangeAmount(static_cast<float>(won - 1));
  Animate(imgBar->node(), kTweenSeconds)
      .Value(static_cast<float>(won - 1), static_cast<float>(won), [this](float x) { ChangeAmount(x); })
      .Delay(kTweenDelay)
      .OnRealTime()
      .Then([this] { ShowState(); });
}

// The wins are not spent here: countWin stays at the target until CountWheelStop clears it, so
// asking again still answers true.
bool IconSpinEvent::CheckOpenSpin() {
  if (Spin().countWin < Target() || !spinUIControl) return false;
  // A second way out of the results, while the wheel turns, finds it open already.
  if (spinUIControl->activeSelf()) return true;
  spinUIControl->Init();
  spinUIControl->node().SetSiblingIndex(0);
  UIControl::instance->ChangeAnimChar(StringData::AnimCharHappyIdle2);
  return true;
}

void IconSpinEvent::StepAsideForPopup() const {
  if (EndGameControl* results = WeeklyResults()) results->ActiveSpinUI();
}

// The sugar deluxe.

ENGINE_DESCRIBE_RECORD(IconSugarEvent::Cake) {
  FIELD(rewards);
  FIELD(look);
}

ENGINE_DESCRIBE(IconSugarEvent) {
  INHERIT(WeeklyIcon);
  FIELD(cake_);
  FIELD(txtCoun);
  FIELD(imgBar);
  FIELD(img);
  FIELD(spr);
}

void IconSugarEvent::ShowState() {
  img->SetSprite(spr.at(CakeIndex()));
  const int won = Sugar().isCollect ? CakeNeeds() : Sugar().countWin;
  txtCoun->SetText(fmt::format("{}/{}", won, CakeNeeds()));
  ChangeAmount(std::clamp(static_cast<float>(won) / CakeNeeds(), 0.f, 1.f));
}

// ShowState reads the save again at the end, so the badge settles on what is saved by then, not on
// the tween's last value.
void IconSugarEvent::Tween(float from, float to) {
  Animate(imgBar->node(), kTweenSeconds)
      .Value(from, to, [this](float x) { ChangeAmount(x); })
      .Delay(kTweenDelay)
      .OnRealTime()
      .Then([this] { ShowState(); });
}

void IconSugarEvent::CountWin() {
  DataEventGameSugar& sugar = Sugar();
  if (!sugar.isCollect) ++sugar.countWin;
}

void IconSugarEvent::Init(int bonus) {
  Show();
  anim->Play(ShowClip());
  ShowState();
  DataEventGameSugar& sugar = Sugar();
  if (bonus == kShow || sugar.isCollect) return;
  const float needs = static_cast<float>(CakeNeeds());
  if (bonus == kLoss) {
    // A cake that has been reached is the player's, even though its box has not been opened yet.
    if (sugar.countWin >= CakeNeeds() || sugar.countWin == 0) return;
    // The start of the fall must be read before the count is cleared. With 2 of 3 wins at cake 1,
    // the bar drops from 0.67 to 0.
    const float from = sugar.countWin / needs;
    sugar.countWin = 0;
    return Tween(from, 0);
  }
  // Steps back to the count before this win, so it has to run before CheckOpenSugar, which sets
  // countWin to 0 when it moves to the next cake.
  txtCoun->SetText(fmt::format("{}/{}", sugar.countWin - 1, CakeNeeds()));
  ChangeAmount((sugar.countWin - 1) / needs);
  Tween((sugar.countWin - 1) / needs, std::min(sugar.countWin / needs, 1.f));
}

// Moves the save on before opening the box, so a second call finds the new count short and returns
// false. At cake 1 with 3 wins, 2 + 3 reaches 5: indexCake becomes 2 and countWin 0. The last cake
// has no successor, so isCollect is set instead and ends the counting.
bool IconSugarEvent::CheckOpenSugar() {
  DataEventGameSugar& sugar = Sugar();
  if (sugar.isCollect || CakeBase() + sugar.countWin < EventGameplayManager::targetWinSugar[CakeIndex()]) return false;
  const int cake = CakeIndex();
  if (cake < kLastCake) {
    sugar.indexCake = cake + 1;
    sugar.countWin = 0;
  } else {
    sugar.isCollect = true;
  }
  const Cake& won = cake_.at(cake);
  OpenBox::instance->InitObject(won.look, won.rewards, "event_gameplay");
  return true;
}

void IconSugarEvent::StepAsideForPopup() const {
  if (EndGameControl* results = WeeklyResults()) results->ActiveSugarUI();
}

// Rovu Delight.

ENGINE_DESCRIBE(IconRovuEvent) {
  INHERIT(WeeklyIcon);
  FIELD(img);
  FIELD(img2);
  FIELD(spr);
  HANDLER(DeactiveImage1);
}

int IconRovuEvent::PiecesHeld() { return RovuPieces(); }

// With three pieces held, a further win adds none, and a heldBeforeWin_ of 3 tells Init that no
// piece flies in.
void IconRovuEvent::CountWin() {
  int& pieces = RovuPieces();
  heldBeforeWin_ = pieces;
  if (pieces < kRovuPieces) pieces = std::clamp(pieces, 0, kRovuPieces) + 1;
}

void IconRovuEvent::Init(int bonus) {
  Show();
  int& pieces = RovuPieces();
  // A win's piece has been added already: the badge shows it arriving on the pieces held before.
  const int before = bonus == kWin ? heldBeforeWin_ : pieces;
  const int held = std::clamp(before, 0, kRovuPieces);
  img->SetActive(true);
  img->SetSprite(spr.at(held));
  // The save and the results drop to zero at once, while img still shows the old pieces for the
  // clip to play with.
  if (bonus == kLoss) {
    img2->SetActive(true);
    img2->SetSprite(spr.at(0));
    pieces = 0;
    TellResultsOfPieces(0);
    return anim->Play("RovuDelightDropIcon-start");
  }
  // The results get the count before the win: with 2 held they are told 2, though the save already
  // says 3.
  TellResultsOfPieces(before);
  if (bonus == kWin && before < kRovuPieces) {
    img2->SetActive(true);
    img2->SetSprite(spr.at(held + 1));
    return anim->Play("RovuDelightDropIcon-start");
  }
  img2->SetActive(false);
  anim->Play(ShowClip());
}

void IconRovuEvent::StepAsideForPopup() const {
  if (EndGameControl* results = WeeklyResults()) results->ActiveRovuUI();
}

}  // namespace zaffrin
