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

struct Return {
  days after;
  bool CheckDayUserLogin::*sent;
  std::string CheckDayUserLogin::*due;
  Analytics::ML_EVENT_TYPE event;
};

constexpr Return kReturns[] = {
    {days(3), &CheckDayUserLogin::User3D, &CheckDayUserLogin::time3DayLogin, Feature_user_login_3_days_new},
    {days(7), &CheckDayUserLogin::User7D, &CheckDayUserLogin::time7DayLogin, Feature_user_login_7_days_new},
    {days(14), &CheckDayUserLogin::User14D, &CheckDayUserLogin::time14DayLogin, Feature_user_login_14_days_new},
    {days(30), &CheckDayUserLogin::User30D, &CheckDayUserLogin::time30DayLogin, Feature_user_login_30_days_new},
};

bool IsNewPlayer() { return User().CheckNewUserEnd3Days(); }

int Add(std::string_view key, int amount = 1) {
  const int total = static_cast<int>(std::clamp<long long>(0LL + Store().GetInt(key) + amount, 0, INT_MAX));
  Store().SetInt(key, total);
  return total;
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
    SendWithTwin(fs2_coin_out_8500, fs2_coin_out_8500_d0_2);
    Store().SetInt(kKey, kFinished);
  }
}

void CountRewardedAd() {
  constexpr char kSentKey[] = "push_user_watched_ads";
  if (Add(kRewardedAdsKey) < 18 || Store().GetInt(kSentKey) < 0 || !IsNewPlayer()) return;
  Tracker::LogEventML(Feature_selected_ads_reward_01_3day);
  Store().SetInt(kSentKey, kFinished);
}

void CountInterstitial() {
  constexpr char kSentKey[] = "push_user_watched_ads_force";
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
  if (Add("FSCollectCupcake01") < 4 || Store().GetInt(kSentKey) != 0) return;
  if (!IsNewPlayer() || Store().GetInt(kRewardedAdsKey) < 1) return;
  Tracker::LogEventML(Feature_selected_collect_cupcake_4_3day);
  Store().SetInt(kSentKey, 1);
}

void CheckRetention() {
  CheckDayUserLogin& record = Player().checkDayUserLogin;
  const bool firstPlay = !ConvertTime(record.timeFirstPlayGame);
  if (firstPlay) record.timeFirstPlayGame = TimeToString(Now());

  // An older save may lack one of the times, which then counts on from the one before it.
  Time previous = *ConvertTime(record.timeFirstPlayGame);
  days previousAfter(0);
  for (const Return& milestone : kReturns) {
    auto due = ConvertTime(record.*milestone.due);
    if (firstPlay || !due) {
      due = previous + milestone.after - previousAfter;
      record.*milestone.due = TimeToString(*due);
    }
    if (*due <= Now() && !std::exchange(record.*milestone.sent, true)) Tracker::LogEventML(milestone.event);
    previous = *due;
    previousAfter = milestone.after;
  }
}

}  // namespace zaffrin::Milestones
