#include "app/main_loop.h"

#include <chrono>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/clock.h"
#include "engine/window.h"

namespace zaffrin {
namespace {

using engine::kStepSeconds;

/// After a stall the game makes up this many steps at most, and lets the rest go.
constexpr int kMostCatchUp = 5;
/// A step may come this early, so that a 60 Hz display gets one step for every frame in spite of jitter.
constexpr double kEarly = 0.002;
constexpr double kPausedPoll = 1;

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

bool RunInWindow(Game& game, engine::Window& window) {
  engine::Runtime& runtime = game.runtime();
  for (double due = Seconds(); !engine::HasProblems() && !runtime.quitRequested();) {
    const auto state = window.Pump(runtime, runtime.paused() ? kPausedPoll : std::max(due - Seconds(), 0.0));
    if (state.closing) break;
    if (!state.in_front) {
      game.Pause();
      game.platform().Poll();
      continue;
    }
    const double now = Seconds();
    if (runtime.paused()) {
      game.Resume();
      due = now;
    }
    if (now + kEarly < due) continue;
    for (due = std::max(due, now - kMostCatchUp * kStepSeconds); due <= now + kEarly; due += kStepSeconds) game.Step();
    window.Present(runtime.Draw());
  }
  game.Quit();
  return !PrintProblems();
}

}  // namespace zaffrin
