// The results of a lost level, and the popup that offers another try.

#include "core/audio/audio_controller.h"
#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/recommended_booster.h"
#include "level_ui/results/end_game_control.h"
#include "level_ui/results/outcome.h"
#include "platform/random.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/top_up/heart_top_up.h"

namespace zaffrin {
namespace {

constexpr int kLossesForHint = 3;
constexpr int kLevelsForHint = 4;

}  // namespace

// The order inside the callback matters. CountLoss raises the streaks that ShowLoseHint tests, and
// NoteWeeklyEvent sets the weeklyEvent_ on which ShowWeeklyIcon switches.
void EndGameControl::InitLose(bool ruleBroken) {
  if (won_) return;
  Open(false, [this, ruleBroken] {
    CountLoss(ruleBroken);
    NoteWeeklyEvent();
    ShowWeeklyIcon(false);
    ShowShortfall();
    ShowLoseHint();
    engine::PlaySound(loseClip.at(platform::RandomInt(0, std::ssize(loseClip))));
  });
}

void EndGameControl::ShowShortfall() {
  const int reached = game().curTarget();
  imgGoal_->SetSprite(UIControl::instance->GoalIcon(BaseGold::kPile));
  // A target of 0 would divide by zero, so it counts as 1. Reaching 30 of 40 fills the bar to
  // 0.75.
  goalBar_->SetFill(static_cast<float>(reached) / std::max(level().valueTarget, 1));
  txtGold->SetText(fmt::format("<color=#FF0000>{}</color> / {}", reached, level().valueTarget));
  lostHeart_->SetActive(!Lives::Unlimited());
  loseChef_->SetActive(!UIControl::instance->IsCharacterOut());
}

void EndGameControl::ShowLoseHint() {
  Tutorial& streaks = Player().tutorial;
  // CountLoss raises both counters, while PayWin clears the first and raises the second. Three
  // losses in a row bring the hint, and so does loss, win, loss, loss, which leaves them at 2 and
  // 4.
  if (streaks.thualientiep != kLossesForHint && streaks.choilientiep != kLevelsForHint) return;
  // Both restart together. After three straight losses the second counter also stands at 3, and if
  // it were kept, the very next loss would show the hint again.
  streaks.thualientiep = streaks.choilientiep = 0;
  TutorialControl::instance->Init({.action = [] { TutorialControl::instance->Close(); },
                                   .txt = CustomLocalization::Localize("tut_lose2"),
                                   .isFull = TapMode::kAnywhere});
}

void EndGameControl::InitReplay() {
  // A wheel or a cake that is due leads on from here, in place of the boosters; it runs on the game's clock.
  engine::SetTimeScale(1);
  if (OpenWeeklyPrize()) return;
  // No prize took over, so time stops again while the player picks boosters.
  engine::SetTimeScale(0);
  txtNamePause->SetText(LevelTitle());
  lose->SetActive(false);
  PopupStack::instance->Open(*replay);
  // The choice only waits in replayBoosters_ here; Replay() hands it to the next run.
  cells_->Open({.onChoice = Guard([this](const BoosterFlags& chosen) { replayBoosters_ = chosen; })});
  cells_->Recommend(RecommendedForReplay(level(), game().listBoots));
}

void EndGameControl::CloseReplay() {
  AudioController::instance->BackButton();
  replay->SetActive(false);
  ShowPanel();
}

void EndGameControl::OutSide() {
  if (PopupStack::instance->IsOpen(*replay)) CloseReplay();
}

void EndGameControl::Replay() {
  if (!HasLifeOrOffer()) return;
  // A prize that opens here closes the results, so the mission count and the reload below must not
  // run.
  if (OpenWeeklyPrize()) return;
  CountMission("play_level", 1);
  DataPlayScenes->listBoots = replayBoosters_;
  UIControl::instance->LeaveFor(engine::SceneName());
}

void EndGameControl::UpgradeBt() {
  // Indexes are saved from 0 and reported from 1: index 0 in world 0 is logged as
  // restaurant1_World1.
  const int restaurant = game().indexUpgrade + 1;
  MetricsControl::instance->LogEventUpgradeStart(
      "popup_replay", fmt::format("restaurant{}_World{}", restaurant, Player().selectworld + 1), level().level);
  UIControl::instance->LeaveFor(User().World().UpgradeScene(restaurant));
}

}  // namespace zaffrin
