#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver/scratch_folder.h"
#include "engine/widgets/control.h"

namespace zaffrin {

/// The world around a driven game.
struct DriverOptions {
  /// Empty: a temporary one.
  std::filesystem::path dataDir;
  std::string now = "2031-03-04T15:20:07Z";
  std::uint64_t seed = 1;
  std::string locale;
  engine::Vec2 size = engine::kCanvas;
  std::vector<std::pair<std::string, std::string>> settings;
  /// "W:N", and a JSON merge patch over that player or a new one: see PreparePlayer.
  std::string progress;
  std::string save;
  /// Raw entries of the local store, written last; digits make an integer.
  std::vector<std::pair<std::string, std::string>> store;
  std::vector<std::filesystem::path> extraAssets;
};

/// What came of a command: true, or false with the reason.
struct Outcome {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

/// What a player can see and tap.
struct Screen {
  struct Text {
    std::string path;
    std::string text;
    bool fits;
  };
  struct Target {
    std::string path;
    std::string handler;
    engine::Vec2 at;
  };

  std::string scene;
  float timeScale;
  /// Top last.
  std::vector<std::string> popups;
  std::vector<Text> texts;
  std::vector<Target> targets;
};

/// Runs the real game on the real assets with no window, no sound and a simulated clock. The game advances only when
/// told to. zaffrin-drive, the checks and the tests are all built on this.
class Driver {
 public:
  /// Starts the game at its start screen.
  Outcome Launch(const DriverOptions& options);
  /// Quits normally, lets `seconds` pass, and starts again on the same data folder.
  Outcome Restart(double seconds = 0);
  /// A normal quit, with its save.
  void Quit();
  /// Ends the game as a crash would.
  void Kill() { game_.reset(); }
  bool running() const { return game_ != nullptr; }
  Game& game() { return *game_; }
  const std::filesystem::path& dataDir() const { return options_.dataDir; }

  void Step();
  /// Steps the game. A request in flight is given real time to finish.
  void Wait(double seconds);
  /// Steps until `done`; false if that takes longer than `limit` seconds.
  bool WaitUntil(const std::function<bool()>& done, double limit = 30);

  // A target is a handler ("Shop::Buy(2)"), the end of a node's path, or "X Y" in pixels. Each input takes one step.
  Outcome Tap(std::string_view target);
  Outcome Tap(const engine::Control& control);
  void TapAt(engine::Vec2 pixel);
  Outcome Press(std::string_view target);
  void Release();
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Type(std::string text);
  void Back();
  bool CanTap(std::string_view target) const;
  /// Moves UTC alone.
  void Skip(double seconds);

  Screen Look() const;
  Outcome Shot(const std::filesystem::path& file);

  /// How long each step takes in real time, from when `Measure` is given one until it is given null.
  struct StepTimes {
    /// Also build each step's draw list, and count it in.
    bool draw = false;
    std::vector<double> seconds;
    /// The steps that ended in another scene: the scene, and how long its step took.
    std::vector<std::pair<std::string, double>> loads;
  };
  void Measure(StepTimes* times) { times_ = times; }

 private:
  Outcome Start();
  Outcome Locate(std::string_view target, engine::Vec2& pixel) const;

  DriverOptions options_;
  std::optional<ScratchFolder> scratch_;
  platform::UtcTime start_time_;
  std::unique_ptr<Game> game_;
  engine::Vec2 finger_;
  StepTimes* times_ = nullptr;
};

/// The asset problems reported so far, as a failure.
Outcome TakeAssetProblems();

}  // namespace zaffrin
