/*
 * Turns the moment of leaving into a batch of timed notifications. The old batch is cancelled
 * first, then the ladder is laid out from a morning anchor in local time, and last come the
 * reminders tied to the player's timers. Quitting adds the hearts and free item reminders, which
 * going to the background leaves out. Each goes through one sender that converts the delay to
 * whole seconds.
 */
#include "services/reminders/reminder_plan.h"

#include <climits>

#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "services/reminders/my_notification.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using namespace std::chrono;

constexpr int kKeysForCupcakeFactory = 18;
// The hour of a day is at most 23, so this limit skips nothing.
constexpr int kAnyHour = 23;

struct Rung {
  const char* id;
  float daysAfterAnchor;
  // Points to the member that holds the rung's texts, so one constant table serves any plan.
  std::vector<std::string> ReminderPlan::*texts;
  int lastHourInBackground = kAnyHour;  // today's are left out when they would come too soon
  int lastHourAtQuit = kAnyHour;
};

// Days count from the anchor, 8:30 in the background or 8:00 at quit. So 0.167 is about four
// hours, near 12:30 or 12:00, and 0.5 is 20:30 or 20:00.
constexpr Rung kLadder[] = {
    {"d0", 0.167f, &ReminderPlan::txt12h, 9, 8},
    {"d0-1", 0.5f, &ReminderPlan::txt20h, 15, 14},
    {"d1", 1, &ReminderPlan::txt8h},
    {"d1-1", 1.167f, &ReminderPlan::txt12h},
    {"d1-2", 1.5f, &ReminderPlan::txt20h},
    {"d2", 2, &ReminderPlan::txt8h},
    {"d3", 3, &ReminderPlan::txt8h},
    {"d5", 5, &ReminderPlan::txt8h},
    {"d7", 7, &ReminderPlan::txt8h},
};

void Send(const char* id, const std::string& text, TimeSpan delay) {
  // A past time becomes 0, which SendPush drops; the upper bound keeps the cast to int in range.
  const auto whole = std::clamp<seconds::rep>(duration_cast<seconds>(delay).count(), 0, INT_MAX);
  MyNotification::SendPush("Zaffrin", text, static_cast<int>(whole), true, id);
}

void ScheduleLadder(const ReminderPlan& plan, bool quitting) {
  const Time local = Now() + platform::LocalOffset(Now());
  const Time midnight = floor<days>(local);
  // Shifted to local time like the clock above, so the offset cancels out in due - local.
  const Time anchor = midnight + (quitting ? 8h : 8h + 30min);
  for (const Rung& rung : kLadder) {
    const std::vector<std::string>& texts = plan.*rung.texts;
    const hours lastHour(quitting ? rung.lastHourAtQuit : rung.lastHourInBackground);
    // The hour is cut to a whole number: with a limit of 9, leaving at 9:59 keeps the rung and
    // 10:00 drops it. The check for no texts also protects the random pick below.
    if (texts.empty() || floor<hours>(local - midnight) > lastHour) continue;
    const Time due = anchor + round<TimeSpan>(duration<double, days::period>(rung.daysAfterAnchor));
    Send(rung.id, texts[platform::RandomInt(0, static_cast<int>(texts.size()))], due - local);
  }
}

void ScheduleFullHearts(const PublicData& player) {
  const auto nextHeart = ConvertTime(player.timeunheart);
  if (!nextHeart || player.heart >= kMaxHearts || IsAhead(player.timeunlimitheart)) return;
  const minutes coolDown(RemoteConfigController::instance->time_cooldown_stamina);
  // The next heart has its own time, and each one after it adds a full cooldown. Two hearts short
  // of the maximum means the time to the next heart plus one cooldown.
  Send("fullheart", "💓💓💓 You now have full lives! Let's continue cooking!",
       duration_cast<seconds>(*nextHeart - Now()) + coolDown * (kMaxHearts - 1 - std::max(player.heart, 0)));
}

}  // namespace

ENGINE_DESCRIBE_RECORD(ReminderPlan) {
  OPTIONAL(txt8h);
  OPTIONAL(txt12h);
  OPTIONAL(txt20h);
}

void ReminderPlan::Localise() {
  for (auto* texts : {&txt8h, &txt12h, &txt20h}) {
    // Overwrites the key, so a second call would look up the finished text as if it were a key.
    for (std::string& text : *texts) text = CustomLocalization::Get(text);
  }
}

void ReminderPlan::Schedule(Leaving leaving) const {
  // Comes first because it cancels by the stored ids, which would include those of the new batch.
  CancelAll();
  ScheduleLadder(*this, leaving == Leaving::kQuit);
  const PublicData& player = Player();
  if (leaving == Leaving::kQuit) {
    ScheduleFullHearts(player);
    Send("showitem", "🍹🍹🍹 A FREE Item is now avaiable to Collect!", TimeLeft(player.timeAdsItem));
  }
  // Below this many keys no reminder is sent, however the player leaves.
  if (User().levelSave.curKey >= kKeysForCupcakeFactory) {
    Send("cupcake", "🍨🍨🍨 Your Cupcake Factory is FULL! Collect them!", TimeLeft(player.timecupcake));
  }
}

void ReminderPlan::CancelAll() {
  MyNotification::CancelAllDisplayNotification();
  MyNotification::CancelAllScheduleNotification();
}

}  // namespace zaffrin
