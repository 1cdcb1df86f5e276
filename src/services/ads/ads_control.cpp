/*
 * Loads ads ahead of need, shows them on request and acts on the notices that come back through
 * HandleNotice. A rewarded request waits in rewarded_ until its reward is granted or it fails, and
 * an interstitial's action waits in actionFullAds until the ad appears or fails to.
 * doneAdsInterval is false from the moment an interstitial is asked for until a timer sets it
 * again.
 */
#include "services/ads/ads_control.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/singleton.h"
#include "platform/analytics.h"
#include "services/ads/ad_card.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using platform::AdFormat;
using platform::AdNotice;
using AdKind = Analytics::Feature_AD_STATUS::ACTION_NAME;

constexpr double kFirstInterstitialLoad = 1.5;
constexpr double kFirstRewardedLoad = 2.5;
constexpr int kMostRetryDoublings = 6;
constexpr double kRewardDelay = 0.2;

void ReportStatus(AdKind kind, const std::string& placement, bool succeeded) {
  using enum Analytics::Feature_AD_STATUS::STATUS_RESULT;
  MetricsControl::instance->LogEventAds(kind, placement, succeeded ? _succeed : _fail);
}

void ReportRevenue(const platform::AdRevenue& revenue) {
  const platform::AnalyticsParameter parameters[] = {
      {"ad_platform", revenue.platform}, {"ad_source", revenue.source}, {"ad_unit_name", revenue.unit},
      {"ad_format", revenue.placement},  {"currency", "USD"},           {"value", revenue.dollars}};
  if (MetricsControl::instance->metricsIsReady) platform::Analytics().LogEvent("ad_impression", parameters);
}

}  // namespace

ENGINE_DESCRIBE(AdsControl) { FIELD(card_); }

void AdsControl::OnCreate() {
  // Only the instance that is kept may become the one that Interstitials::current points to.
  if (KeepForRun(instance, this)) Interstitials::current = this;
}

void AdsControl::OnStart() {
  const auto listener = Guard([this](AdFormat format, AdNotice notice) { HandleNotice(format, notice); });
  // Holds its own copy of the card reference, and answers false when there is no card to show.
  const auto presenter = [card = card_](AdFormat format) {
    if (card) card->Show(format);
    return static_cast<bool>(card);
  };
  platform::Ads().Initialise(listener, presenter, Guard([this] {
                               LoadAfter(kFirstInterstitialLoad, AdFormat::Interstitial);
                               LoadAfter(kFirstRewardedLoad, AdFormat::Rewarded);
                             }));
}

void AdsControl::LoadAfter(double seconds, AdFormat format) {
  CallAfter(seconds, [format] { platform::Ads().Load(format); });
}

bool AdsControl::CheckIsReadlyAds() const { return platform::Ads().IsReady(AdFormat::Rewarded); }

bool AdsControl::WantedOnPlay() const { return RemoteConfigController::instance->show_ads_click_play_spl != 0; }

void AdsControl::ShowAds(engine::Action action, engine::Action actionF) {
  // A second tap must not take the place of a reward that is on its way.
  if (rewarded_) return Fail(std::move(actionF), true);
  if (!CheckIsReadlyAds()) return Fail(std::move(actionF), false);
  // Stored before Show, because the notices that follow look for the actions here.
  rewarded_ = {std::move(action), std::move(actionF)};
  platform::Ads().Show(AdFormat::Rewarded);
}

void AdsControl::WatchAd(std::string placement, engine::Action rewarded, engine::Action failed) {
  // The returned action copies placement, since it can run long after WatchAd has returned. It
  // reports the status even when the caller gave no action.
  const auto reporting = [&placement](engine::Action action, bool succeeded) {
    return [placement, action, succeeded] {
      if (action) action();
      ReportStatus(AdKind::_ads_reward, placement, succeeded);
    };
  };
  ShowAds(reporting(std::move(rewarded), true), reporting(std::move(failed), false));
}

void AdsControl::ShowAdsInter(engine::Action actionDone, std::string name_ads, bool ignore_ads_interval) {
  // A non-empty actionFullAds is what marks an interstitial as waiting, so an empty action is
  // replaced by one that does nothing.
  if (!actionDone) actionDone = [] {};
  const TuningValues& tuning = *RemoteConfigController::instance;
  PublicData& player = Player();
  const bool spared = tuning.fullads_enable == 0 || player.removeads == 1 || player.levelMax < tuning.level_ads_force;
  if (spared || ignore_ads_interval || !doneAdsInterval) return actionDone();
  if (!platform::Ads().IsReady(AdFormat::Interstitial)) {
    actionDone();
    return ReportStatus(AdKind::_force_ads, name_ads, false);
  }
  // Until the timer in SetAdsInterval sets this again, further requests run their action at once
  // without an ad.
  doneAdsInterval = false;
  actionFullAds = std::move(actionDone);
  forceAdsPosition = std::move(name_ads);
  platform::Ads().Show(AdFormat::Interstitial);
  ++player.countAdsForce;
}

void AdsControl::HandleNotice(AdFormat format, AdNotice notice) {
  const bool rewarded = format == AdFormat::Rewarded;
  int& attempt = rewarded ? rewardedRetryAttempt : interstitialRetryAttempt;
  switch (notice) {
    case AdNotice::Loaded: attempt = 0; break;
    // The wait doubles with each failure in a row: 2 seconds after the first, then 4, 8 and so on,
    // up to 64 from the sixth. A successful load starts the count again.
    case AdNotice::LoadFailed: LoadAfter(1 << std::min(++attempt, kMostRetryDoublings), format); break;
    case AdNotice::RevenuePaid: ReportRevenue(platform::Ads().Revenue(format)); break;
    case AdNotice::RewardReceived: GrantReward(); break;
    case AdNotice::Displayed:
      if (rewarded) break;
      EndInterstitialWait(true);
      platform::Ads().Load(format);  // The next one loads while this one shows.
      break;
    case AdNotice::DisplayFailed:
    case AdNotice::Hidden:
      // After a normal show this finds nothing to do, because Displayed has already run the
      // action. It matters when the ad never appeared.
      if (!rewarded) EndInterstitialWait(false);
      // An earned reward is left alone here: the timer in GrantReward still needs rewarded_ and
      // will empty it.
      if (rewarded && rewarded_ && !rewarded_->earned) {
        Fail(std::exchange(rewarded_, {})->actionF, notice == AdNotice::Hidden);
      }
      AudioController::instance->audioBG->Resume();
      platform::Ads().Load(format);
      break;
  }
}

void AdsControl::EndInterstitialWait(bool displayed) {
  if (!actionFullAds) return;
  // Emptied before the call, so a later notice cannot run the same action twice.
  std::exchange(actionFullAds, {})();
  SetAdsInterval();
  ReportStatus(AdKind::_force_ads, forceAdsPosition, displayed);
}

void AdsControl::SetAdsInterval() {
  doneAdsInterval = false;
  const auto reopen = [this] { doneAdsInterval = true; };
  CallAfter(RemoteConfigController::instance->ads_interval, reopen, {}, engine::Clock::kReal);
}

void AdsControl::GrantReward() {
  // Sets earned on the first reward notice, so a repeated notice for the same ad grants nothing
  // more.
  if (!rewarded_ || std::exchange(rewarded_->earned, true)) return;
  engine::SetTimeScale(1);
  // rewarded_ stays set during the delay, which makes ShowAds refuse a second request. It is
  // emptied before the action runs, so the action itself may ask for another ad.
  const auto grant = [this] {
    if (const engine::Action action = std::exchange(rewarded_, {})->ACtionT) action();
  };
  CallAfter(kRewardDelay, grant, {}, engine::Clock::kReal);
}

void AdsControl::Fail(engine::Action actionF, bool closedByPlayer) {
  // The flag holds only while actionF runs, so ClosedByPlayer gives a useful answer only from
  // inside that action.
  closedByPlayer_ = closedByPlayer;
  if (actionF) actionF();
  closedByPlayer_ = false;
}

}  // namespace zaffrin
