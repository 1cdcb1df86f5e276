// The pause menu, and the way from it out of the level.

#include "core/audio/audio_controller.h"
#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/level_reports.h"
#include "level_ui/recommended_booster.h"
#include "level_ui/rescue/mission_reminder.h"
#include "level_ui/rescue/rescue_offer.h"

namespace zaffrin {
namespace {

// Takes the player's flag by reference, so the flip changes the setting itself before ApplyMutes
// is called.
void FlipMute(bool& muted) {
  muted = !muted;
  AudioController::instance->ClickButton();
  AudioController::instance->ApplyMutes();
}

}  // namespace

void UIControl::OpenPause() {
  // Once the level is ending or being left there is nothing to pause, and a menu that is already
  // open is left as it is.
  if (IsEnding() || PopupStack::instance->IsOpen(*pauseObj)) return;
  txtNamePause->SetText(LevelTitle());
  ShowSwitches();
  // The stack is handed ClosePause and not a bare close, because ClosePause also sets the clock
  // going again.
  PopupStack::instance->Open(*pauseObj, Guard([this] { ClosePause(); }));
  engine::SetTimeScale(0);
  cells_->Open(
      {.running = game().listBoots, .onChoice = [](const BoosterFlags& chosen) { game().listBootOnPause = chosen; }});
  cells_->Recommend(RecommendedInPause(level(), game().listBoots));
}

void UIControl::ClosePause() {
  game().ClosePause();
  PopupStack::instance->Close(*pauseObj);
  engine::SetTimeScale(1);
}

void UIControl::ShowSwitches() {
  sound_->SetOn(!Player().muteSound);
  music_->SetOn(!Player().muteMusic);
  tickAutoCupcake->SetOn(Player().newCupcake.isAutoCupcake);
}

void UIControl::ChangeSound() { FlipMute(Player().muteSound); }

void UIControl::ChangeMusic() { FlipMute(Player().muteMusic); }

void UIControl::OnOffAutoCupcake() {
  AudioController::instance->ClickButton();
  // Copies the state of the switch instead of flipping the setting, so the two cannot drift apart.
  Player().newCupcake.isAutoCupcake = tickAutoCupcake->isOn();
}

void UIControl::ConfirmQuit() {
  // The reminder takes the place of the quit dialog, but only when the mission has progress to
  // lose.
  if (PlayingMission::IsAtStake() && PlayingMission::Done() > 0) return PopupStack::instance->Open(*UINhacNho);
  lifeAtStake_->SetSprite(sprLife_.at(User().useHeartEvent));
  // Hides the whole tag around the picture, since with unlimited lives quitting costs none.
  lifeAtStake_->node().parent()->SetActive(!Lives::Unlimited());
  if (game().IsWorldLevel()) ShowLoseEvent();
  PopupStack::instance->Open(*comfirmQuit);
}

void UIControl::CloseQuit() {
  PutAwayCharacter();
  PopupStack::instance->Close(*comfirmQuit);
}

void UIControl::ClosePopUpNhacNho() {
  PlayingMission::GiveUp();
  // With the end-of-level offer on screen, only the reminder goes away and the offer carries on;
  // otherwise giving up means leaving the level.
  if (!notiEndGame->activeSelf()) return WorldMapBt();
  UINhacNho->SetActive(false);
  notiEndGame->ClosepopupNhacNho();
}

void UIControl::WorldMapBt() {
  // Sets the flag and tests its old value in one go, so a second tap cannot take the streak or a
  // life twice. From here on IsEnding is true.
  if (std::exchange(leaving_, true)) return;
  if (game().IsWorldLevel()) LoseWeeklyStreak();
  PutAwayCharacter();
  const auto leave = [this] {
    DataPlayScenes->next = false;
    ReportLevelBreak();
    Lives::Spend();
    LeaveFor(MapSceneOfLevel());
  };
  // The life is spent and the scene changed in the action passed here, not at the tap itself.
  AfterInterstitial(Guard(leave), "click_WorldMap", false);
}

}  // namespace zaffrin
