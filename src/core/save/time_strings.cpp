/*
 * Converts between UTC moments and the text in which a save keeps them, and words the countdowns.
 * Reading goes through `Numbers`, which splits the text, and `Date`, which checks the calendar, so
 * that text that fits no date ends as no time. `TimeLeft` and `IsAhead` compare such text with the
 * clock, and the countdown texts split a span through `Parts`, which stops it at zero.
 */
#include "core/save/time_strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/tables/string_data.h"
#include "platform/clock.h"

namespace zaffrin {

namespace {

namespace chrono = std::chrono;

constexpr int kLongestClockHours = 80;

/// The numbers of a time string, or nothing if it holds anything else. Old saves used the device's own separators.
std::vector<unsigned> Numbers(std::string_view text) {
  std::vector<unsigned> numbers;
  while (!text.empty()) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return {};
    numbers.push_back(number);
    text.remove_prefix(end - text.data());
    // After the last number `find_first_not_of` gives npos, and the `min` turns that into removing
    // the whole rest, which ends the loop.
    text.remove_prefix(std::min(text.find_first_not_of("/.-: "), text.size()));
  }
  return numbers;
}

std::optional<chrono::sys_days> Date(unsigned year, unsigned month, unsigned day) {
  // Tested before the chrono types are built, because `month` and `day` need not keep a value
  // above 255: 257 could come out as 1.
  if (year < 1 || year > 9999 || month > 12 || day > 31) return std::nullopt;
  const auto date = chrono::year(static_cast<int>(year)) / chrono::month(month) / chrono::day(day);
  if (!date.ok()) return std::nullopt;
  return date;
}

// `hh_mm_ss` gives the parts of a negative span as positive numbers, so without the `max` a
// deadline 5 seconds past would read 00:00:05.
chrono::hh_mm_ss<TimeSpan> Parts(TimeSpan span) { return chrono::hh_mm_ss(std::max(span, TimeSpan::zero())); }

TimeSpan TimeOfDay(Time time) { return time - chrono::floor<chrono::days>(time); }

}  // namespace

Time Now() { return platform::UtcNow(); }

chrono::year_month_day DateOf(Time time) { return chrono::floor<chrono::days>(time); }

int YearOf(Time time) { return static_cast<int>(DateOf(time).year()); }

std::string TimeToString(Time time) { return DateToString(time) + " " + ClockText(TimeOfDay(time)); }

std::string DateToString(Time time) {
  const chrono::year_month_day date = DateOf(time);
  return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     static_cast<int>(date.year()));
}

std::optional<Time> ConvertTime(std::string_view text) {
  const std::vector<unsigned> numbers = Numbers(text);
  if (numbers.size() != 3 && numbers.size() != 6) return std::nullopt;
  auto date = Date(numbers[2], numbers[0], numbers[1]);
  // "25/12/2024" has no month 25 and is read again as 25 December, while "04/05/2024" is valid
  // month first and stays 5 April.
  if (!date) date = Date(numbers[2], numbers[1], numbers[0]);
  if (!date || numbers.size() == 3) return date;
  if (numbers[3] > 23 || numbers[4] > 59 || numbers[5] > 59) return std::nullopt;
  return *date + chrono::hours(numbers[3]) + chrono::minutes(numbers[4]) + chrono::seconds(numbers[5]);
}

std::string TimeStringIn(TimeSpan span) { return TimeToString(Now() + span); }

bool IsAhead(std::string_view text) { return TimeLeft(text) > TimeSpan::zero(); }

TimeSpan TimeLeft(std::string_view text) {
  const Time now = Now();
  // Unreadable text counts as now, which leaves zero. The clock is read once, so both sides use
  // the same moment.
  return std::max(ConvertTime(text).value_or(now), now) - now;
}

Time DayStart(Time time) {
  const auto parts = Parts(TimeOfDay(time));
  return time - parts.hours() - parts.minutes() - std::max(parts.seconds() - StringData::o, chrono::seconds::zero());
}

Time NextDayDeadline(chrono::hours wait) { return DayStart(Now() + wait); }

std::string ClockText(TimeSpan left) {
  const auto parts = Parts(left);
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string MinutesText(TimeSpan left) {
  const auto parts = Parts(left);
  return fmt::format("{:02}:{:02}", (parts.hours() + parts.minutes()).count(), parts.seconds().count());
}

std::string EventCountdownText(TimeSpan left, bool first) {
  // Whole hours are compared, so the clock form lasts up to 80:59:59; 81 hours become "3D : 09h".
  const auto hours = Parts(left).hours().count();
  if (hours <= kLongestClockHours) return ClockText(left);
  return fmt::format("{:0{}}D : {:02}h", hours / 24, first ? 2 : 1, hours % 24);
}

std::string TournamentCountdownText(TimeSpan left) {
  const auto parts = Parts(left);
  return fmt::format("{:02}h: {:02}m: {:02}s", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string DaysCountdownText(TimeSpan left) {
  const auto hours = Parts(left).hours().count();
  return hours < 24 ? ClockText(left) : fmt::format("{:02}d {:02}h", hours / 24, hours % 24);
}

}  // namespace zaffrin
