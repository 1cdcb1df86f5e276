#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/clock.h"

namespace zaffrin {

/// Tells a double tap from two single ones, on game time.
class DoubleTap {
 public:
  // The most steps that may lie between the two taps.
  static constexpr int kBurntFood = engine::kStepsPerSecond / 2;         // half a second or less
  static constexpr int kDish = kBurntFood - 1;                           // under half a second
  static constexpr int kPortion = engine::kStepsPerSecond * 4 / 10 - 1;  // under 0.4 seconds

  /// Counts a tap; true when it completes a double tap. Any other tap begins one.
  bool Tap(int window) {
    const std::optional<double> first = std::exchange(timeDouble, engine::GameTime());
    if (!first || std::lround((*timeDouble - *first) * engine::kStepsPerSecond) > window) return false;
    Disarm();
    return true;
  }
  bool IsArmed() const { return timeDouble.has_value(); }
  void Disarm() { timeDouble.reset(); }

 private:
  std::optional<double> timeDouble;
};

}  // namespace zaffrin
