// What the calendar assumes of the weekdays on which the weekly events run.

#include <algorithm>
#include <map>

#include "check/check.h"
#include "engine/assets.h"
#include "events/calendar/event_manager.h"

namespace zaffrin {
namespace {

constexpr int kWeek = 7;

/// The weekday named by an attribute of the calendar, from Sunday as 0; -1 for none.
int DayOf(const engine::Element& calendar, std::string_view attribute) {
  const auto names = EnumNames(Weekday{});
  const auto found = std::ranges::find(names, calendar[attribute]);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void CheckDays(Report& report, const engine::Element& calendar) {
  const std::string file{calendar.source.file};
  const int truck = DayOf(calendar, "day1FoodTruck");
  const int court = DayOf(calendar, "day1FoodCorp");
  const int playing = DayOf(calendar, "day1Playing");
  report.Expect(truck >= 0 && court >= 0 && playing >= 0, "{}:{}: the calendar needs the first day of each event", file,
                calendar.source.line);
  if (truck < 0 || court < 0 || playing < 0) return;
  report.Expect(DayOf(calendar, "day2FoodTruck") == (truck + 1) % kWeek,
                "{}:{}: the food truck's second day must follow its first", file, calendar.source.line);
  // The truck runs three days, the court and the playing event two each.
  std::map<int, std::string> taken;
  for (const auto& [name, first, days] :
       {std::tuple{"food truck", truck, 3}, {"food court", court, 2}, {"playing event", playing, 2}}) {
    for (int day = first; day < first + days; ++day) {
      const auto [at, free] = taken.emplace(day % kWeek, name);
      report.Expect(free, "{}:{}: the {} and the {} share a weekday", file, calendar.source.line, at->second, name);
    }
  }
}

void CheckCalendar(Report& report) {
  int calendars = 0;
  for (const engine::Element* prefab : engine::Declarations("prefab")) {
    const std::function<void(const engine::Element&)> find = [&](const engine::Element& element) {
      if (element.tag == "EventManager") {
        CheckDays(report, element);
        ++calendars;
      }
      for (const engine::Element& child : element.children) find(child);
    };
    find(*prefab);
  }
  report.Expect(calendars == 1, "the assets must hold one calendar of events, not {}", calendars);
}

const AssetRule kEventRules[] = {AssetRule(CheckCalendar)};

}  // namespace
}  // namespace zaffrin
