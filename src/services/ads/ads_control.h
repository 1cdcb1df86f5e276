#pragma once

#include "core/service_hooks.h"
#include "engine/engine.h"
#include "platform/ads.h"

namespace zaffrin {

class AdCard;

/// The game's one door to ads. It keeps a rewarded ad and an interstitial loaded, and holds interstitials back by the
/// tuning values and the no-ads purchase. The actions that it is given may run later, so guard them.
class AdsControl : public engine::Component, public Interstitials {
  ENGINE_COMPONENT(AdsControl);

  static inline engine::Ref<AdsControl> instance;

  /// Shows a rewarded ad. Exactly one of the actions runs: `action` just after the reward, with the time scale set to
  /// 1, or `actionF` when there is no ad, it fails or the player closes it early.
  void ShowAds(engine::Action action, engine::Action actionF = {});
  /// The same, and reports how the ad at `placement` ended.
  void WatchAd(std::string placement, engine::Action rewarded, engine::Action failed = {});
  bool CheckIsReadlyAds() const;

  /// `actionDone` runs exactly once: at once when no ad is shown, or else as the ad appears.
  void ShowAdsInter(engine::Action actionDone, std::string name_ads, bool ignore_ads_interval) override;
  bool WantedOnPlay() const override;
  bool ClosedByPlayer() const override { return closedByPlayer_; }

 private:
  void OnCreate() override;
  void OnStart() override;

  void LoadAfter(double seconds, platform::AdFormat format);
  void HandleNotice(platform::AdFormat format, platform::AdNotice notice);
  void EndInterstitialWait(bool displayed);
  void SetAdsInterval();
  void GrantReward();
  void Fail(engine::Action actionF, bool closedByPlayer);

  engine::Ref<AdCard> card_;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;

  /// The rewarded ad that is showing, or whose reward is about to be handed over.
  struct Rewarded {
    engine::Action ACtionT;
    engine::Action actionF;
    bool earned = false;
  };
  std::optional<Rewarded> rewarded_;
  bool closedByPlayer_ = false;

  bool doneAdsInterval = true;
  engine::Action actionFullAds;
  std::string forceAdsPosition;
};

}  // namespace zaffrin
