/*
 * Pays out a ladder of rewarded ads and draws how far the player has come. The position is
 * `countAdsGem` in the player's data: the number of steps taken, and so also the index of the next
 * one. Opening the popup draws the ladder from it, a watched ad leads to TakeStep, and that pays,
 * moves the position and redraws. One named routine blinks the current step, and it is stopped
 * before another starts.
 */
#include "progression/map_shop/free_gem.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/shell/notices.h"
#include "map/hub/select_level_control.h"
#include "map/world/map_controller.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/tracker.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using AD_GEM = MetricsControl::AD_GEM;
constexpr char kRunEffect[] = "RunEffect";
constexpr char kPlacement[] = "ad_gem";
// The glow is lit for 3 seconds out of every 8.
constexpr double kHighlightSeconds = 3;
constexpr double kRestSeconds = 5;

}  // namespace

ENGINE_DESCRIBE(FreeGem) {
  FIELD(gemGet7);
  FIELD(imgGet);
  FIELD(imgSelected);
  FIELD(effectGem);
  FIELD(posImgGem);
  FIELD(amounts);
  FIELD(btnFreeGem);
  HANDLER(ShowAdsGem7);
  HANDLER(ClickButton);
  HANDLER(End7ads);
}

// With 7 or more steps taken, or no popup in the scene, nothing opens and nothing is logged.
void FreeGem::OpenPopUpShowGem(bool automatic) {
  if (!instance || Player().countAdsGem >= kSteps) return;
  instance->Open(automatic);
  MetricsControl::instance->LogEventAdGem(AD_GEM::ACTION_NAME::_show, Player().countAdsGemWatched,
                                          automatic ? AD_GEM::IS_AUTO::_true : AD_GEM::IS_AUTO::_fail);
}

void FreeGem::OpenPopUpShowGemShop() {
  if (instance) instance->Open(false);
}

void FreeGem::ClickButton() {
  AudioController::instance->ClickButton();
  OpenPopUpShowGem();
}

void FreeGem::Open(bool automatic) {
  // Kept for the analytics event of an ad watched later in this popup; OnDisable resets it, so the
  // next opening starts clean.
  isAuto = automatic;
  PopupStack::instance->Open(node());
  AudioController::instance->ClickPopup();
}

void FreeGem::OnEnable() {
  // Stops at the shortest of the three lengths, so a missing amount or label leaves a step without
  // a number instead of reading past the end.
  for (int step = 0; step < kSteps && step < std::ssize(amounts) && step < std::ssize(gemGet7); ++step) {
    amounts[step]->SetNumber(gemGet7[step]);
  }
  const int taken = Player().countAdsGem;
  btnFreeGem->SetActive(taken < kSteps);
  taken < kSteps ? swapbtn(taken) : ShowAllTaken();
}

void FreeGem::ShowAllTaken() {
  // Stopped first, or the routine would light its step again after the effects are hidden.
  StopRoutine(kRunEffect);
  for (int step = 0; step < kSteps; ++step) {
    imgGet.at(step)->SetActive(true);
    imgSelected.at(step)->SetActive(false);
    effectGem.at(step)->SetActive(false);
  }
}

// With 2, steps 0 and 1 show as taken, step 2 is selected and the rest are neither. With 7 all are
// taken, and no highlight is started.
void FreeGem::swapbtn(int maxfreegem) {
  for (int step = 0; step < kSteps; ++step) {
    imgGet.at(step)->SetActive(step < maxfreegem);
    imgSelected.at(step)->SetActive(step == maxfreegem);
  }
  // A new cycle of the highlight takes the place of the old one.
  StopRoutine(kRunEffect);
  if (maxfreegem >= 0 && maxfreegem < kSteps) StartRoutine(RunEffect(maxfreegem), kRunEffect);
}

engine::Routine FreeGem::RunEffect(int index) {
  while (true) {
    // Clears all of them, because a routine stopped in its lit phase leaves its own effect on.
    for (const auto& effect : effectGem) effect->SetActive(false);
    effectGem.at(index)->SetActive(true);
    co_await engine::Seconds(kHighlightSeconds);
    effectGem.at(index)->SetActive(false);
    co_await engine::Seconds(kRestSeconds);
  }
}

// The step is paid only from the reward callback; the other callback shows the no-ads notice.
void FreeGem::ShowAdsGem7() {
  AudioController::instance->ClickButton();
  AdsControl::instance->WatchAd(kPlacement, Guard([this] { TakeStep(); }), [] { NoAdsControl::instance->Init(); });
}

// Reads the position afresh, since it can change while the ad plays.
void FreeGem::TakeStep() {
  PublicData& player = Player();
  // The hub's own ad may have finished the ladder for the day meanwhile.
  if (player.countAdsGem < 0 || player.countAdsGem >= kSteps || player.countAdsGem >= std::ssize(gemGet7)) return;
  // Saved before the count goes up, so the gems and the spot they fly from belong to the step just
  // watched.
  const int step = player.countAdsGem;
  Hub().ClaimGemNew(gemGet7[step], posImgGem.at(step)->WorldPosition(), kPlacement);
  // On the seventh ad the count goes from 6 to 7, and is then put back to 0 for a new round.
  if (++player.countAdsGem == kSteps) {
    // The exchange sets the flag and returns its old value, so these events go out for the first
    // finished ladder only. A new player sends both of them.
    if (std::exchange(player.tutorial.end_ads_gem_7, 1) == 0) {
      using Analytics::ML_EVENT_TYPE;
      if (User().CheckNewUserEnd3Days()) {
        Analytics::Tracker::LogEventML(ML_EVENT_TYPE::feature_selected_predict_ad_gem_end_3day);
      }
      Analytics::Tracker::LogEventML(ML_EVENT_TYPE::feature_selected_predict_ad_gem_end);
    }
    player.countAdsGem = 0;
  }
  // Runs after the reset, so a finished ladder is redrawn with its first step selected.
  swapbtn(player.countAdsGem);
  // A running total, which is not put back to 0 with the ladder.
  ++player.countAdsGemWatched;
  MetricsControl::instance->LogEventAdGem(AD_GEM::ACTION_NAME::_watch_ad, player.countAdsGemWatched,
                                          isAuto ? AD_GEM::IS_AUTO::_true : AD_GEM::IS_AUTO::_fail);
  if (!MapController::instance->IsWorldMap()) {
    MetricsControl::instance->LogEventsInGame(MapController::instance->nameEvent,
                                              MetricsControl::EVENTS::ACTION_NAME::_rewarded_video, {}, kPlacement);
  }
}

// The time stored is that many hours ahead, as the remote config sets it; `countAdsGem` is left as
// it is.
void FreeGem::End7ads() {
  ShowAllTaken();
  btnFreeGem->SetActive(false);
  Player().timeAdsGem = TimeStringIn(std::chrono::hours(RemoteConfigController::instance->time_count_down_ads_gem));
}

}  // namespace zaffrin
