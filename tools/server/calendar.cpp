/*
 * Derives a tournament's start, end and kind from its week number alone, so nothing about the
 * calendar has to be stored.
 */
#include "server/calendar.h"

#include <fmt/chrono.h>

namespace server {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstMonday = 1969y / December / 22;
constexpr days kLength(5);
constexpr const char* kKinds[] = {"dish", "like", "combo5"};

}  // namespace

// Flooring keeps a whole week, with its weekend, on the number of its Monday.
Tournament Tournament::Latest(Time now) { return {static_cast<int>(floor<weeks>(now - kFirstMonday).count())}; }

Time Tournament::Start() const { return kFirstMonday + weeks(week); }

Time Tournament::End() const { return Start() + kLength; }

// Week 4 gives 4 % 3 = 1, which is "like".
std::string Tournament::Kind() const { return kKinds[static_cast<unsigned>(week) % std::size(kKinds)]; }

std::string TimeText(Time time) {
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(time.time_since_epoch().count()));
}

}  // namespace server
