/*
 * Plays the part of an ad network with cards that the presenter draws, or with an outcome forced
 * through SetOutcome. Load marks a format as loaded, Show uses that up and remembers what is on
 * screen, and CloseCard ends it. The listener hears of each step through Post, so notices arrive
 * in a later Poll and in the order they were raised.
 */
#include <set>

#include "platform/desktop/services.h"

namespace platform {
namespace {

/// The game's own cards in the place of an ad network. They need no key and no connection, and earn nothing.
class HouseAds final : public AdNetwork {
 public:
  void Initialise(Listener listener, Presenter presenter, std::function<void()> ready) override {
    listener_ = std::move(listener);
    presenter_ = std::move(presenter);
    Post(std::move(ready));
  }

  void Load(AdFormat format) override {
    if (outcome_ == AdOutcome::None) return Notify(format, AdNotice::LoadFailed);
    loaded_.insert(format);
    Notify(format, AdNotice::Loaded);
  }

  bool IsReady(AdFormat format) const override {
    if (showing_ || outcome_ == AdOutcome::None) return false;
    // Only the Card outcome needs a Load first; the other outcomes except None are ready without
    // one.
    return outcome_ != AdOutcome::Card || loaded_.contains(format);
  }

  void Show(AdFormat format) override {
    // The presenter is asked only for a ready card. If it is unset or returns false, the show ends
    // in DisplayFailed.
    const bool shown = IsReady(format) && (outcome_ != AdOutcome::Card || (presenter_ && presenter_(format)));
    // The load is spent even when the show fails, so another card needs another Load.
    loaded_.erase(format);
    if (!shown) return Notify(format, AdNotice::DisplayFailed);
    showing_ = format;
    Notify(format, AdNotice::Displayed);
    Notify(format, AdNotice::RevenuePaid);
    // Without a card nobody will call CloseCard, so the ad ends here. A forced Reward on a
    // rewarded ad queues Displayed, RevenuePaid, RewardReceived and Hidden.
    if (outcome_ != AdOutcome::Card) CloseCard(outcome_ == AdOutcome::Reward);
  }

  AdRevenue Revenue(AdFormat format) const override {
    const bool rewarded = format == AdFormat::Rewarded;
    return {.platform = "house",
            .source = "cooking_tips",
            .unit = Settings().Text(rewarded ? Setting::AdsRewardedUnit : Setting::AdsInterstitialUnit),
            .placement = rewarded ? "rewarded" : "interstitial"};
  }

  void CloseCard(bool watchedToEnd) override {
    // Clearing the field first makes a second CloseCard do nothing, so a reward is given once per
    // show.
    const auto format = std::exchange(showing_, std::nullopt);
    if (!format) return;
    if (watchedToEnd && format == AdFormat::Rewarded) Notify(*format, AdNotice::RewardReceived);
    Notify(*format, AdNotice::Hidden);
  }

  void SetOutcome(AdOutcome outcome) override { outcome_ = outcome; }

 private:
  void Notify(AdFormat format, AdNotice notice) {
    Post([this, format, notice] {
      if (listener_) listener_(format, notice);
    });
  }

  Listener listener_;
  Presenter presenter_;
  AdOutcome outcome_ = AdOutcome::Card;
  std::set<AdFormat> loaded_;
  std::optional<AdFormat> showing_;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeHouseAds() { return std::make_unique<HouseAds>(); }

}  // namespace platform
