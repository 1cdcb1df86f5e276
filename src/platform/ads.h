#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

/// How ads end. A player gets Card; the others stand in for a player, with no card to wait for.
enum class AdOutcome { Card, Reward, Close, None };

struct AdRevenue {
  std::string platform;
  std::string source;
  std::string unit;
  std::string placement;
  double dollars = 0;
};

/// One rewarded and one interstitial ad unit. Notices arrive inside Platform::Poll; a reward comes before its Hidden.
/// On a desktop an ad is a card that the game draws itself.
class AdNetwork {
 public:
  using Listener = std::function<void(AdFormat, AdNotice)>;
  /// Puts up a card, and later calls CloseCard. Returns false if it cannot.
  using Presenter = std::function<bool(AdFormat)>;

  virtual ~AdNetwork() = default;

  virtual void Initialise(Listener listener, Presenter presenter, std::function<void()> ready) = 0;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
  /// What the RevenuePaid notice of that format is about.
  virtual AdRevenue Revenue(AdFormat format) const = 0;

  virtual void CloseCard(bool watchedToEnd) = 0;
  virtual void SetOutcome(AdOutcome outcome) = 0;
};

AdNetwork& Ads();

}  // namespace platform
