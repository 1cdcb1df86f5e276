#pragma once

#include "services/analytics/events.h"

// The counters behind the milestone events. They are kept in the local store and run whether or not analytics does.
namespace zaffrin::Milestones {

/// The store's count of rewarded ads that were watched to their end.
inline constexpr char kRewardedAdsKey[] = "user_watched_ads";

/// Sends `always`, and before it `newPlayer` during a player's first three days.
void SendWithTwin(Analytics::ML_EVENT_TYPE always, Analytics::ML_EVENT_TYPE newPlayer);

void CountCoinsSpent(int coins);
void CountGemsWon(int gems);
void CountLevelWon();
void CountLevelLost();
void CountRewardedAd();
void CountInterstitial();
void CountCupcakeUsed();
void CountCupcakeCollection();
/// Sends, once each, that the player has come back 3, 7, 14 or 30 days after first playing.
void CheckRetention();

}  // namespace zaffrin::Milestones
