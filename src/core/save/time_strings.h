#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zaffrin {

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC.
using Time = std::chrono::sys_time<TimeSpan>;

Time Now();
std::chrono::year_month_day DateOf(Time time);
int YearOf(Time time);

/// "MM/dd/yyyy HH:mm:ss", the form of every saved time, whatever the locale.
std::string TimeToString(Time time);
/// "MM/dd/yyyy".
std::string DateToString(Time time);
/// Reads a time or a bare date, month first or, failing that, day first. Empty or unreadable text is no time.
std::optional<Time> ConvertTime(std::string_view text);

/// The time string of now plus `span`.
std::string TimeStringIn(TimeSpan span);
/// Whether the text names a time later than now.
bool IsAhead(std::string_view text);
/// How long until that time: zero once it has passed, and for no time.
TimeSpan TimeLeft(std::string_view text);

/// One second into the time's UTC day, or its very start when the time's seconds are 0.
Time DayStart(Time time);
/// The day start of the moment `wait` from now.
Time NextDayDeadline(std::chrono::hours wait);

// Countdown texts. Each stops at zero.

/// "05:03:09", the hours not wrapped at 24.
std::string ClockText(TimeSpan left);
/// "29:59", the minutes not wrapped at 60.
std::string MinutesText(TimeSpan left);
/// A clock up to 80 hours, and "4D : 05h" beyond; a countdown's first text pads the days to "04D : 05h".
std::string EventCountdownText(TimeSpan left, bool first = false);
/// "05h: 03m: 09s".
std::string TournamentCountdownText(TimeSpan left);
/// "01d 05h" from one day up, and a clock below.
std::string DaysCountdownText(TimeSpan left);

}  // namespace zaffrin
