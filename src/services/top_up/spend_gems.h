#pragma once

#include <string_view>

#include "core/rewards/reward.h"
#include "services/analytics/events.h"

namespace zaffrin {

/// Takes a price in gems, tells the scene's hub and reports it. With too few it takes nothing, opens the scene's gem
/// top-up and answers false.
[[nodiscard]] bool SpendGems(int price, std::string_view placement, Analytics::Feature_GEM::TARGET target);

/// Hands over a bundle that has been bought: one icon flies for each item, and a shower of them for the gems.
void GrantBundle(const Rewards& bundle, std::string_view itemPlacement, std::string_view gemPlacement);

/// Tells analytics how many gems the player has now.
void ReportGemBalance();

}  // namespace zaffrin
