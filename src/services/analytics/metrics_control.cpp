/*
 * Counts play time in one-second routines, sends a new player's starting properties once, and
 * switches reminders on and off as the player leaves and returns. OnCreate restores the counters
 * and starts the routines, and OnStart sends the first properties and then treats the start as a
 * return. Pausing and quitting share Leave.
 */
#include "services/analytics/metrics_control.h"

#include <charconv>

#include "core/singleton.h"
#include "platform/store.h"
#include "services/analytics/milestones.h"
#include "services/analytics/tracker.h"
#include "services/reminders/my_notification.h"

// The front's life: time played, a new player's properties, and leaving and returning.
namespace zaffrin {
namespace {

using platform::Store;
using Property = Analytics::USER_PROPERTIES_TYPE;

constexpr char kFirstSessionKey[] = "countTimeFirstSession";

void SendFirstRunProperties() {
  constexpr char kSentKey[] = "LogUserPropertiesNew";
  if (Store().HasKey(kSentKey)) return;
  Store().SetInt(kSentKey, 1);
  for (int index = 0; index <= static_cast<int>(Property::login_user); ++index) {
    const auto property = static_cast<Property>(index);
    // Leave sends time_play from the running count, so it gets no starting value here.
    if (property == Property::time_play) continue;
    Analytics::Tracker::SetUserProperties({property, property == Property::durable_remove_ads ? "no" : "0"});
  }
}

}  // namespace

ENGINE_DESCRIBE(MetricsControl) { OPTIONAL(reminders_); }

void MetricsControl::OnCreate() {
  // A second instance stops here, before it can start another set of counters.
  if (!KeepForRun(instance, this)) return;
  Reporter::current = this;

  const std::string stored = Store().GetString("counttimeonline");
  // Empty or unreadable text leaves countTimeOnline at 0.
  std::from_chars(stored.data(), stored.data() + stored.size(), countTimeOnline);
  StartRoutine(CountTimeOnline());
  reminders_.Localise();
  countTimeFirstSession = Store().GetInt(kFirstSessionKey);
  // Any count stored by an earlier run means that the first session is over.
  if (countTimeFirstSession == 0) StartRoutine(CountTimeFirstSession());
}

void MetricsControl::OnStart() {
  SendFirstRunProperties();  // Any sooner, and the tracker would drop them.
  Return();
}

void MetricsControl::OnPause(bool paused) { paused ? Leave(ReminderPlan::Leaving::kBackground) : Return(); }

void MetricsControl::OnQuit() { Leave(ReminderPlan::Leaving::kQuit); }

engine::Routine MetricsControl::CountTimeOnline() {
  for (;;) {
    co_await engine::Seconds(1);
    ++countTimeOnline;
  }
}

engine::Routine MetricsControl::CountTimeFirstSession() {
  for (;;) {
    co_await engine::Seconds(1);
    // Stored every second, so the count survives a run that ends without notice.
    Store().SetInt(kFirstSessionKey, ++countTimeFirstSession);
  }
}

void MetricsControl::Leave(ReminderPlan::Leaving leaving) {
  LogUserProperties(Property::time_play, countTimeOnline);
  reminders_.Schedule(leaving);
}

void MetricsControl::Return() {
  ReminderPlan::CancelAll();
  nameNoti = MyNotification::GetNotificationCallback();
}

void MetricsControl::LogEventLoginInDay() {
  if (metricsIsReady) Milestones::CheckRetention();
}

}  // namespace zaffrin
