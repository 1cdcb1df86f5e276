/*
 * Runs the popup for a player who is out of lives: a routine redraws the lives and the wait once a
 * second, and three buttons add lives by an ad, by gems or by a bundle. Each button's reward is
 * followed by Show, so the new count appears without waiting for the next tick. HasLifeOrOffer is
 * the gate in front of a level and opens the popup when no life is left. isGamePlay decides the
 * names sent to analytics and whether an ad closes the popup at once.
 */
#include "services/top_up/heart_top_up.h"

#include "core/audio/audio_controller.h"
#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

using Health = Analytics::Feature_HEALTH_SYSTEM::ACTION_NAME;

constexpr int kRefillPrice = 100;
constexpr char kAdPlacement[] = "ad_heart";
constexpr char kBundle[] = "heart_bundle";
/// The bar measures the wait against this, whatever the tuned cooldown.
constexpr std::chrono::duration<float> m30 = std::chrono::minutes(30);

}  // namespace

ENGINE_DESCRIBE(GetmoreHeart) {
  OPTIONAL(isGamePlay);
  FIELD(sprHeart_);
  FIELD(sprStamina_);
  FIELD(lifeIcons_);
  FIELD(held_);
  FIELD(txtTimeRestore);
  FIELD(imgHeart);
  FIELD(bundle_);
  HANDLER(Open);
  HANDLER(Close);
  HANDLER(videoAds);
  HANDLER(Buy);
  HANDLER(BuyBundle);
}

bool HasLifeOrOffer() {
  if (Lives::Any()) return true;
  GetmoreHeart::instance->Open();
  return false;
}

void GetmoreHeart::Open() { PopupStack::instance->Open(node()); }

void GetmoreHeart::Close() { PopupStack::instance->Close(node()); }

void GetmoreHeart::OnEnable() {
  MetricsControl::instance->LogEventHealth(Health::_show, Place());
  for (const auto& icon : lifeIcons_) icon->SetSprite(User().useHeartEvent ? sprStamina_ : sprHeart_);
  StartRoutine(CheckTimeRestore());
}

engine::Routine GetmoreHeart::CheckTimeRestore() {
  while (true) {
    Show();
    co_await engine::RealSeconds(1);
  }
}

void GetmoreHeart::Show() {
  const int lives = Lives::Count();
  // With 2 lives the icons at 0 and 1 keep their colour, and those from 2 on turn grey.
  for (int i = 0; const auto& life : held_) life->SetGrey(i++ >= lives);
  const TimeSpan left = Lives::UntilNext();
  // m30 counts in floating point, so the division gives a fraction: 12 minutes left fill 1 - 12/30
  // = 0.6 of the bar.
  imgHeart->SetFill(1 - left / m30);
  Lives::Full() ? txtTimeRestore->SetKey("full") : txtTimeRestore->SetText(MinutesText(left));
}

void GetmoreHeart::videoAds() {
  AudioController::instance->ClickButton();
  // The time scale is captured at the tap and put back when the reward comes, so a change made
  // during the ad does not last.
  const auto rewarded = [this, time_scale = engine::TimeScale()] {
    engine::SetTimeScale(time_scale);
    Lives::Add(1);
    Show();
    MetricsControl::instance->LogEventHealth(Health::_buy_ad, Place());
    // This second report is for a named map other than the world map; an empty name has nothing to
    // report under.
    if (const std::string& map = DataPlayScenes->nameEvent; !map.empty() && map != kWorldMap) {
      MetricsControl::instance->LogEventsInGame(map, MetricsControl::EVENTS::ACTION_NAME::_rewarded_video, {},
                                                kAdPlacement);
    }
    // On a map it stays open for another ad.
    if (isGamePlay || Lives::Full()) Close();
  };
  AdsControl::instance->WatchAd(kAdPlacement, Guard(rewarded));
}

void GetmoreHeart::Buy() {
  AudioController::instance->ClickButton();
  // Checked before the payment, so a full counter costs no gems.
  if (Lives::Full()) return Close();
  if (!SpendGems(kRefillPrice, isGamePlay ? "game_play" : "world_map", MetricsControl::GEM::TARGET::_buy_heart)) return;
  Lives::Add(kMaxHearts);
  Show();
  MetricsControl::instance->LogEventHealth(Health::_buy_gem, Place());
  Close();
}

void GetmoreHeart::BuyBundle() {
  AudioController::instance->ClickButton();
  // The bundle's id also serves as the placement for both its items and its gems. Unlike the
  // purchase with gems, this one leaves the popup open.
  Purchase(kBundle, Guard([this] {
             GrantBundle(bundle_, kBundle, kBundle);
             Show();
           }));
}

}  // namespace zaffrin
