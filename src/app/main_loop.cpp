#include "app/main_loop.h"

#include <chrono>

#include "app/command_line.h"
#include "app/game.h"
#include "app/memory.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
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

constexpr double kMebibyte = 1024 * 1024;

/// Writes to the log how soon the first frame came, and how many frames each scene drew in the time it was in front.
class FrameCounter {
 public:
  explicit FrameCounter(double launched) : launched_(launched) {}
  ~FrameCounter() { EndScene(); }

  void Drawn(double now) {
    if (frames_++ == 0) engine::Log("first frame {:.2f} s after launch", now - launched_);
    if (engine::SceneName() != scene_) {
      EndScene();
      scene_ = engine::SceneName();
    }
    ++scene_frames_;
  }
  /// Time away from the front is not counted.
  void Away(double seconds) { away_ += seconds; }

 private:
  void EndScene() {
    const double now = Seconds();
    const double seconds = now - since_ - away_;
    if (!scene_.empty() && seconds > 0) {
      engine::Log("{}: {} frames in {:.1f} s, {:.1f} a second; resident {:.0f} MiB, at most {:.0f} MiB", scene_,
                  scene_frames_, seconds, scene_frames_ / seconds, ResidentBytes() / kMebibyte,
                  PeakResidentBytes() / kMebibyte);
    }
    since_ = now;
    away_ = 0;
    scene_frames_ = 0;
  }

  double launched_;
  std::string scene_;
  long frames_ = 0;
  long scene_frames_ = 0;
  double since_ = Seconds();
  double away_ = 0;
};

}  // namespace

double SteadySeconds() { return Seconds(); }

bool RunInWindow(Game& game, engine::Window& window, double launched) {
  engine::Runtime& runtime = game.runtime();
  FrameCounter frames(launched);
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
      frames.Away(now - due);
      due = now;
    }
    if (now + kEarly < due) continue;
    for (due = std::max(due, now - kMostCatchUp * kStepSeconds); due <= now + kEarly; due += kStepSeconds) game.Step();
    window.Present(runtime.Draw());
    frames.Drawn(Seconds());
  }
  game.Quit();
  return !PrintProblems();
}

}  // namespace zaffrin
