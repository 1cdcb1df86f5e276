/*
 * Gives the time from the system clock or, when a simulated start is set, from that start plus the
 * seconds advanced so far. The local offset is zero in a simulation, so results there do not
 * depend on the machine's time zone.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/desktop/services.h"

namespace platform {

using namespace std::chrono;

UtcTime UtcNow() {
  const Services& services = Current();
  if (!services.simulatedStart) return time_point_cast<milliseconds>(system_clock::now());
  // Rounds to the nearest millisecond: 0.0166 seconds counts as 17.
  return *services.simulatedStart + round<milliseconds>(duration<double>(services.simulatedSeconds));
}

seconds LocalOffset(UtcTime time) {
  const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
  std::tm local{};
  if (Current().simulatedStart || !localtime_r(&moment, &local)) return seconds(0);
  return seconds(local.tm_gmtoff);
}

void AdvanceClock(double by) { Current().simulatedSeconds += by; }

std::optional<UtcTime> ParseUtc(std::string_view text) {
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int length = 0;
  // The length is stored only after the final Z has matched, so cut-off text leaves it at 0 and
  // trailing text makes it differ from the size. Empty text passes that comparison but fails on
  // month 0.
  std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2uZ%n", &y, &mo, &d, &h, &mi, &s, &length);
  const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
  if (static_cast<size_t>(length) != text.size() || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace platform
