/*
 * Chooses the weekly event from the calendar and keeps it in the save until its window ends. Latch
 * is the way in: once the gate is open it asks GetNewEvent to keep the saved event or generate the
 * next, then writes the records. The queries go through Latch, so they work without an earlier
 * Init. isInitEvent marks that this has been done and also permits SaveData to write.
 */
#include "events/weekly/event_gameplay_manager.h"

#include "core/save/user_data.h"
#include "platform/device.h"
#include "platform/random.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using std::chrono::days;

constexpr int kEventLevel = 15;
constexpr int kWeeksInRotation = 12;
/// What the countdowns show when the end day cannot be read.
constexpr TimeSpan kUnreadableEnd = std::chrono::hours(2) + std::chrono::minutes(2);

/// By week of the rotation, then by pair of days: Monday and Tuesday, Wednesday and Thursday, Friday and Saturday.
constexpr int kRotation[kWeeksInRotation][3] = {
    {kJackpotSpin, kSugarDeluxe, kRovuDelight}, {kSugarDeluxe, kRovuDelight, kJackpotSpin},
    {kRovuDelight, kSugarDeluxe, kJackpotSpin}, {kRovuDelight, kJackpotSpin, kSugarDeluxe},
    {kJackpotSpin, kRovuDelight, kSugarDeluxe}, {kSugarDeluxe, kJackpotSpin, kRovuDelight},
    {kRovuDelight, kSugarDeluxe, kJackpotSpin}, {kSugarDeluxe, kRovuDelight, kJackpotSpin},
    {kJackpotSpin, kSugarDeluxe, kRovuDelight}, {kSugarDeluxe, kJackpotSpin, kRovuDelight},
    {kJackpotSpin, kRovuDelight, kSugarDeluxe}, {kRovuDelight, kJackpotSpin, kSugarDeluxe},
};

DataEventGame& Running() { return User().eventData.dataEventGame; }

int WeekdayOf(std::chrono::sys_days day) { return static_cast<int>(std::chrono::weekday(day).c_encoding()); }

std::optional<Time> EndOfWindow() { return ConvertTime(Running().endDate); }

}  // namespace

ENGINE_DESCRIBE(EventGameplayManager) { HANDLER(Init); }

// Strict asks for the value 1 exactly, otherwise anything but 0 will do: a value of 2 keeps a
// latched event going but cannot latch one.
bool EventGameplayManager::GateOpen(bool strict) {
  const int enabled = RemoteConfigController::instance->enableEvent;
  return platform::Device().NetworkReachable() && User().CheckLevelGreaterOrEqual(kEventLevel) &&
         (strict ? enabled == 1 : enabled != 0);
}

// A changed User().replaced ends the latch, so the event is worked out again from the save now in
// use.
bool EventGameplayManager::Latched() const { return isInitEvent && latchedSave_ == User().replaced; }

bool EventGameplayManager::Latch() {
  if (Latched()) return true;
  isInitEvent = false;
  if (!GateOpen(true)) return false;
  // Set before GetNewEvent, because SaveData writes nothing without it. GetNewEvent may clear it
  // again if the gate has closed, hence the return of the flag and not of true.
  isInitEvent = true;
  latchedSave_ = User().replaced;
  GetNewEvent();
  SaveData();
  return isInitEvent;
}

void EventGameplayManager::Init() {
  if (!instance) instance = this;
  isInitEvent = false;
  Latch();
}

int EventGameplayManager::CheckEventManager() {
  if (!GateOpen(false) || !Latch()) return kNoWeeklyEvent;
  return Running().typeEvent;
}

// True means that no first showing is due: it was marked by SetFirstOpen, no event runs or nothing
// is latched. A newly generated event gives false.
bool EventGameplayManager::CheckFirstOpen() {
  if (!Latch()) return true;
  return Running().isFirstShow || Running().typeEvent == kNoWeeklyEvent;
}

void EventGameplayManager::SetFirstOpen() {
  if (!Latch()) return;
  Running().isFirstShow = true;
  SaveData();
}

TimeSpan EventGameplayManager::GetEndTime() const {
  const std::optional<Time> end = EndOfWindow();
  if (!end) return kUnreadableEnd;
  return std::max(*end - Now(), TimeSpan::zero());
}

int EventGameplayManager::GetNewEvent() {
  if (!GateOpen(false)) {
    isInitEvent = false;
    return kNoWeeklyEvent;
  }
  const std::optional<Time> end = EndOfWindow();
  // An end that cannot be read counts as past, so a new or damaged record gets a fresh event.
  if (!end || *end <= Now()) return GenerateNewEvent();
  return Running().typeEvent;
}

int EventGameplayManager::KindOn(Time day) {
  const auto today = std::chrono::floor<days>(day);
  const int weekday = WeekdayOf(today);
  if (weekday == 0) return kNoWeeklyEvent;
  const std::chrono::year_month_day date{today};
  const std::chrono::sys_days first_of_year = date.year() / std::chrono::January / 1;
  // Days from Monday to 1 January, so that weeks change on Mondays. In a year that starts on a
  // Wednesday the offset is 2: 5 January gives (5 + 2 - 1) / 7 = 0, and Monday the 6th gives 7 / 7
  // = 1, row 1, first pair, kSugarDeluxe.
  const int offset = (WeekdayOf(first_of_year) + 6) % 7;
  const int day_of_year = static_cast<int>((today - first_of_year).count()) + 1;
  const int week = ((day_of_year + offset - 1) / 7) % kWeeksInRotation;
  return kRotation[week][(weekday - 1) / 2];
}

int EventGameplayManager::DaysLeftOn(Time day) {
  // A pair of days ends at the midnight after its second day; Sunday is a window of its own.
  const int weekday = WeekdayOf(std::chrono::floor<days>(day));
  // Monday, Wednesday and Friday are 1, 3 and 5 and open a pair, so two days are left; on the
  // other days the window ends with the day.
  return weekday != 0 && weekday % 2 == 1 ? 2 : 1;
}

int EventGameplayManager::GenerateNewEvent() {
  ResetNewEvent(KindOn(Now()), static_cast<float>(DaysLeftOn(Now())));
  return Running().typeEvent;
}

void EventGameplayManager::ResetNewEvent(int index, float daysAhead) {
  DataEventGame& running = Running();
  running.typeEvent = index;
  running.isFirstShow = false;
  running.endDate =
      DateToString(Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<float, days::period>(daysAhead)));
  SaveData();
  if (index == kRovuDelight) CreateEventRovu();
  if (index == kSugarDeluxe) CreateEventSugar();
  if (index == kJackpotSpin) CreateEventSpin();
}

void EventGameplayManager::CreateEventSpin() {
  DataEventGameSpin& spin = User().eventData.dataEventGameSpin;
  spin = {};
  // Both fields start from the same draw, 0 or 1, made after the record is cleared so that the
  // clearing does not wipe it.
  spin.indexJackPot = spin.nextTimeCanJackpot = platform::RandomInt(0, 2);
}

void EventGameplayManager::CreateEventSugar() { User().eventData.dataEventGameSugar = {}; }

void EventGameplayManager::CreateEventRovu() { User().eventData.dataEventGameRovuDelight = {}; }

void EventGameplayManager::SaveData() {
  // The four records go together, so that the event never runs ahead of the progress that it was chosen with.
  if (isInitEvent) User().WriteRecords();
}

}  // namespace zaffrin
