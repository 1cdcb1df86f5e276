#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

// What core asks of the online services. Each service sets `current` to itself when it is created.
namespace zaffrin {

struct Reward;

enum class StartStep { kHome, kLoading };

/// The analytics front.
class Reporter {
 public:
  static inline engine::Ref<Reporter> current;

  virtual void ReportStartStep(StartStep step) = 0;
  /// Gems, coins and items are reported; tickets, heart time and customers are not.
  virtual void ReportReward(const Reward& reward, std::string_view placement) = 0;
  /// A reward box was claimed, and the last map opened was this event's.
  virtual void ReportEventBox(std::string_view nameEvent) = 0;

 protected:
  ~Reporter() = default;
};

/// The ad front.
class Interstitials {
 public:
  static inline engine::Ref<Interstitials> current;

  /// Runs `done` after an ad, or at once when `skip` is set or the ad rules allow none.
  virtual void ShowAdsInter(engine::Action done, std::string placement, bool skip) = 0;
  /// Whether the tuning asks for one when the start screen's Play is tapped.
  virtual bool WantedOnPlay() const = 0;
  /// Whether the rewarded ad that has just failed was there, but the player closed it.
  virtual bool ClosedByPlayer() const = 0;

 protected:
  ~Interstitials() = default;
};

inline void AfterInterstitial(engine::Action done, std::string placement, bool skip) {
  if (!Interstitials::current) return done();
  Interstitials::current->ShowAdsInter(std::move(done), std::move(placement), skip);
}

}  // namespace zaffrin
