#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace platform {

/// The world around one run of the game.
struct Options {
  std::filesystem::path dataDir;                              ///< Made if it is missing.
  std::filesystem::path settingsFile;                         ///< Empty: no file is read.
  std::vector<std::pair<std::string, std::string>> settings;  ///< Keys and values that override the file's.
  /// Makes the platform simulated: UTC starts here and moves only by AdvanceClock, local time is UTC, and links and
  /// notifications are recorded instead of launched.
  std::optional<UtcTime> simulatedStart;
  std::optional<std::uint64_t> seed;  ///< None: different in every run.
  std::string locale;                 ///< As "de_DE". Empty: the environment's, or English when simulated.
  std::string deepLink;               ///< The link that the game was started with, if any.
};

/// $XDG_DATA_HOME/zaffrin.
std::filesystem::path DefaultDataDir();
/// $XDG_CONFIG_HOME/zaffrin/settings.toml, or an empty path when there is no such file.
std::filesystem::path DefaultSettingsFile();

struct Services;

/// Owns every outside service. While it lives, the free functions of the other headers (Store, Settings, Http and so
/// on) reach them from the main thread. One exists at a time; destroying it flushes the store and frees the data
/// folder.
class Platform {
 public:
  /// Returns null, with one line for the player in `error`, when the settings or the data folder cannot be used.
  static std::unique_ptr<Platform> Create(const Options& options, std::string& error);
  explicit Platform(std::unique_ptr<Services> services);
  ~Platform();

  /// Runs the completions that have arrived and shows the reminders that are due. Call it before each step, and about
  /// once a second while the game is paused.
  void Poll();
  /// True while a request is in flight, or has ended and not yet been delivered by Poll.
  bool Busy() const;

 private:
  std::unique_ptr<Services> services_;
};

}  // namespace platform
