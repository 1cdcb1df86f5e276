/*
 * Counts what the player does and sends a milestone event when a count reaches its mark. The
 * counts sit in the platform store under string keys, and most functions follow one path: check
 * that the milestone is still open, add through Add, compare the total, send, then mark it as
 * done. The mark is either -1 in the counter itself or a separate flag, so a milestone can outlast
 * a restart without being sent twice. CheckRetention works differently: it keeps its dates and
 * flags in the player's save and compares them with the clock.
 */
#include "services/analytics/milestones.h"

#include <climits>

#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "platform/store.h"
#include "services/analytics/tracker.h"

namespace zaffrin::Milestones {
namespace {

using enum Analytics::ML_EVENT_TYPE;
using Analytics::Tracker;
using platform::Store;
using std::chrono::days;

/// A counter or flag that holds this has fired its last milestone.
constexpr int kFinished = -1;

// Points to members of CheckDayUserLogin, so that one loop can serve separately named flags and
// times.
struct Return {
  days after;
  bool CheckDayUserLogin::*sent;
  std::string CheckDayUserLogin::*due;
  Analytics::ML_EVENT_TYPE event;
};

// Keep these in rising order: CheckRetention works out a missing time from the entry before it.
constexpr Return kReturns[] = {
    {days(3), &CheckDayUserLogin::User3D, &CheckDayUserLogin::time3DayLogin, Feature_user_login_3_days_new},
    {days(7), &CheckDayUserLogin::User7D, &CheckDayUserLogin::time7DayLogin, Feature_user_login_7_days_new},
    {days(14), &CheckDayUserLogin::User14D, &CheckDayUserLogin::time14DayLogin, Feature_user_login_14_days_new},
    {days(30), &CheckDayUserLogin::User30D, &CheckDayUserLogin::time30DayLogin, Feature_user_login_30_days_new},
};

bool IsNewPlayer() { return User().CheckNewUserEnd3Days(); }

// The sum is made in long long, so a counter at INT_MAX stays there instead of overflowing. The
// lower bound has a catch: adding 1 to a finished counter (-1) gives 0 and starts it again, so
// callers must test for a negative value first.
int Add(std::string_view key, int amount = 1) {
  const int total = static_cast<int>(std::clamp<long long>(0LL + Store().GetInt(key) + amount, 0, INT_MAX));
  Store().SetInt(key, total);
  return total;
}

bool IsNewAdWatcher() { return IsNewPlayer() && Store().GetInt(kRewardedAdsKey) >= 1; }

// A ladder lists its rungs by rising count, because Climb takes the last one as the end.
struct Rung {
  int count;
  Analytics::ML_EVENT_TYPE always;
  Analytics::ML_EVENT_TYPE newPlayer;
};

/// Counts one more, and sends the rung that has been reached. The last rung ends the counter.
void Climb(std::string_view key, const std::vector<Rung>& rungs) {
  if (Store().GetInt(key) < 0) return;
  // A stored count that is already past the top is pulled back to it, so the last rung is still
  // sent. With a top of 46 and 50 in the store, Add gives 51 and the count becomes 46.
  const int count = std::min(Add(key), rungs.back().count);
  // Counts between two rungs match nothing and send nothing.
  const auto rung = std::ranges::find(rungs, count, &Rung::count);
  if (rung != rungs.end()) SendWithTwin(rung->always, rung->newPlayer);
  if (count == rungs.back().count) Store().SetInt(key, kFinished);
}

}  // namespace

void SendWithTwin(Analytics::ML_EVENT_TYPE always, Analytics::ML_EVENT_TYPE newPlayer) {
  if (IsNewPlayer()) Tracker::LogEventML(newPlayer);
  Tracker::LogEventML(always);
}

void CountCoinsSpent(int coins) {
  constexpr char kKey[] = "coin_out";
  if (Store().GetInt(kKey) < 0) return;
  const int total = Add(kKey, coins);
  if (total == 5400) {
    SendWithTwin(fs2_coin_out_5400, fs2_coin_out_5400_d0_2);
  } else if (total >= 8500) {
    // Reaching or passing the mark is enough here, so a total that jumps from 8400 to 8700 still
    // sends the pair and closes the counter.
    SendWithTwin(fs2_coin_out_8500, fs2_coin_out_8500_d0_2);
    Store().SetInt(kKey, kFinished);
  }
}

void CountGemsWon(int gems) { Add("earn_gem_win_level_fix_01", gems); }

void CountLevelWon() {
  // The flag is apart from the counter because the player may pass the mark before watching an ad.
  // Later wins then try again until IsNewAdWatcher agrees.
  constexpr char kSentKey[] = "log_feature_selected_gem_level_win_level_unlock_01";
  // This counter goes up in twos.
  if (Add("total_level_win_new_01", 2) >= 64 && Store().GetInt(kSentKey) == 0 && IsNewAdWatcher()) {
    Tracker::LogEventML(Feature_selected_level_win_02_3day);
    Store().SetInt(kSentKey, 1);
  }
  // These are named for the wins that came before.
  Climb("total_level_win_new_02", {{29, fs2_level_win_28, fs2_level_win_28_d0_2},
                                   {35, fs2_level_win_34, fs2_level_win_34_d0_2},
                                   {41, fs2_level_win_40, fs2_level_win_40_d0_2},
                                   {46, fs2_level_win_45, fs2_level_win_45_d0_2}});
}

void CountLevelLost() {
  constexpr char kKey[] = "level_fail_total";
  // The order matters: the sign is tested before Add, which would revive a finished counter. From
  // 0, the fifth loss is the first that can send. If the player is no ad watcher yet, the sixth
  // tries again.
  if (Store().GetInt(kKey) >= 0 && Add(kKey) >= 5 && IsNewAdWatcher()) {
    Tracker::LogEventML(Feature_selected_level_fail_02_3day);
    Store().SetInt(kKey, kFinished);
  }
  // A second counter for the same losses, which needs no watched ad and so can't share the first
  // one's finished mark.
  Climb("level_fail_total2", {{5, fs2_level_lose_5, fs2_level_lose_5_d0_2},
                              {8, fs2_level_lose_8, fs2_level_lose_8_d0_2},
                              {10, fs2_level_lose_10, fs2_level_lose_10_d0_2}});
}

void CountRewardedAd() {
  constexpr char kSentKey[] = "push_user_watched_ads";
  // Add comes first so that each ad is counted, even after the event was sent: IsNewAdWatcher
  // relies on this counter.
  if (Add(kRewardedAdsKey) < 18 || Store().GetInt(kSentKey) < 0 || !IsNewPlayer()) return;
  Tracker::LogEventML(Feature_selected_ads_reward_01_3day);
  Store().SetInt(kSentKey, kFinished);
}

void CountInterstitial() {
  constexpr char kSentKey[] = "push_user_watched_ads_force";
  // The flag stops the counting as well, so the count stays where the last milestone left it.
  if (Store().GetInt(kSentKey) < 0) return;
  const int count = Add("user_watched_ads_force");
  if (count == 32) {
    SendWithTwin(fs2_force_ad_success_32, fs2_force_ad_success_32_d0_2);
  } else if (count >= 42) {
    SendWithTwin(fs2_force_ad_success_42, fs2_force_ad_success_42_d0_2);
    Store().SetInt(kSentKey, kFinished);
  }
}

void CountCupcakeUsed() { Add("FSUseCupcake01"); }

void CountCupcakeCollection() {
  constexpr char kSentKey[] = "Check_FSCollectCupcake01";
  // Collections go on being counted after the event. A player who is no ad watcher at the fourth
  // one leaves the flag at 0 and is tested again at the next.
  if (Add("FSCollectCupcake01") < 4 || Store().GetInt(kSentKey) != 0) return;
  if (!IsNewAdWatcher()) return;
  Tracker::LogEventML(Feature_selected_collect_cupcake_4_3day);
  Store().SetInt(kSentKey, 1);
}

void CheckRetention() {
  CheckDayUserLogin& record = Player().checkDayUserLogin;
  // A first-play time that can't be read counts as a first play, and all the due times are then
  // written afresh.
  const bool firstPlay = !ConvertTime(record.timeFirstPlayGame);
  if (firstPlay) record.timeFirstPlayGame = TimeToString(Now());

  // An older save may lack one of the times, which then counts on from the one before it.
  Time previous = *ConvertTime(record.timeFirstPlayGame);
  days previousAfter(0);
  for (const Return& milestone : kReturns) {
    auto due = ConvertTime(record.*milestone.due);
    if (firstPlay || !due) {
      // Both numbers are days since the first play, so only their difference is added. If the
      // 14-day time is missing, it becomes the 7-day time plus 14 - 7 = 7 days.
      due = previous + milestone.after - previousAfter;
      record.*milestone.due = TimeToString(*due);
    }
    // The due test must stay on the left, since exchange sets the flag as it reads it. A player
    // who first returns after 20 days gets the 3, 7 and 14 day events in one call.
    if (*due <= Now() && !std::exchange(record.*milestone.sent, true)) Tracker::LogEventML(milestone.event);
    previous = *due;
    previousAfter = milestone.after;
  }
}

}  // namespace zaffrin::Milestones
