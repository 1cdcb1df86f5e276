/*
 * Rolls a number up from 0 in a label over 0.6 seconds of real time, slowing towards the end, with
 * ticks at least 0.06 seconds apart, so about ten at most.
 */
#include "level_ui/results/count_up.h"

#include <cmath>

namespace zaffrin {
namespace {

constexpr float kSeconds = 0.6f;
constexpr double kSecondsBetweenTicks = 0.06;

}  // namespace

ENGINE_DESCRIBE(CountUp) {
  OPTIONAL(prefix_);
  OPTIONAL(delay_);
  FIELD(tick_);
}

void CountUp::Show(int value) {
  // Shows 0 while the delay runs, not the previous figure.
  Write(0);
  const auto roll = [this, value](float share) {
    Write(static_cast<int>(std::lround(static_cast<double>(value) * share)));
    if (value == 0 || engine::RealTime() < lastTick_ + kSecondsBetweenTicks) return;
    lastTick_ = engine::RealTime();
    engine::PlaySound(tick_);
  };
  node().CancelTweens();
  Animate(kSeconds).Value(0, 1, roll).Eased(engine::Ease::kOutQuad).Delay(delay_).OnRealTime();
}

void CountUp::Write(int value) { node().Get<engine::Text>()->SetText(prefix_ + std::to_string(value)); }

}  // namespace zaffrin
