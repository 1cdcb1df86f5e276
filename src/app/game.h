#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/platform.h"

namespace zaffrin {

/// One run of the game: the platform, and the engine on top of it with the start screen loaded. The window's loop, the
/// driver and the tests all run the game through this.
class Game {
 public:
  struct Options {
    platform::Options platform;
    engine::Vec2 screen = engine::kCanvas;
    bool audible = false;
    /// Asset folders that are looked in before the game's own.
    std::vector<std::filesystem::path> extraAssets;
  };

  /// Null, with one line in `error`, when the settings or the data folder cannot be used.
  static std::unique_ptr<Game> Create(const Options& options, std::string& error);
  Game(std::unique_ptr<platform::Platform> platform, const Options& options);

  /// Loads the first scene, which loads the save.
  void Start();
  void Step();
  void Pause();
  void Resume();
  /// Saves. Destroying the game without this is as good as a crash.
  void Quit();

  engine::Runtime& runtime() { return runtime_; }
  platform::Platform& platform() { return *platform_; }

 private:
  std::unique_ptr<platform::Platform> platform_;
  engine::Runtime runtime_;
  platform::UtcTime paused_at_;
};

}  // namespace zaffrin
