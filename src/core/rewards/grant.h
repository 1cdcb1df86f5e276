#pragma once

#include <optional>
#include <string>

#include "core/rewards/owed.h"
#include "core/rewards/reward.h"

namespace zaffrin {

/// How a reward is handed over.
struct Delivery {
  std::string placement;             ///< What analytics are told it was for. Empty reports nothing.
  std::optional<engine::Vec2> from;  ///< Where its icons appear. With none, each at its own spot near the centre.
  std::optional<engine::Vec2> to;    ///< With none, where the scene's hub keeps it; with no hub either, nothing flies.
  std::optional<int> icons;          ///< With none, 6 for gems, 5 for coins and 1 for the rest.
  float scale = 0.7f;
  bool atOnce = false;  ///< The icons leave as soon as they have appeared.
};

/// Credits a reward, flies its icons and reports it. Pieces are credited when their icon lands.
void Grant(const Reward& reward, const Delivery& delivery = {});
void Grant(const Rewards& rewards, const Delivery& delivery = {});

// The halves of Grant.

/// Changes the save, tells the hub and reports to analytics. Coins are the selected world's.
void Credit(const Reward& reward, std::string_view placement = {});
/// Only shows the icons. `onArrival` is settled when the first lands, or at once if none flies.
void FlyIcons(const Reward& reward, const Delivery& delivery, Owed onArrival = {});

/// Promises rewards that wait for a Claim button or an animation. Settle the debt then, and call FlyIcons.
Owed Owe(Rewards rewards, std::string placement = {});

}  // namespace zaffrin
