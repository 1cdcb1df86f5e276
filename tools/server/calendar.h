#pragma once

#include <chrono>
#include <string>

namespace server {

using Time = std::chrono::sys_seconds;

/// One week's tournament. It runs from Monday to the end of Friday, UTC, and the three kinds take turns.
struct Tournament {
  /// The one that is running at `now`, or that ended last.
  static Tournament Latest(Time now);

  Time Start() const;
  Time End() const;
  /// "dish", "like" or "combo5".
  std::string Kind() const;

  int week = 0;
};

/// "MM/dd/yyyy HH:mm:ss", as the game reads times.
std::string TimeText(Time time);

}  // namespace server
