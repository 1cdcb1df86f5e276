#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Plays the rendered sounds. Without a sound device it stays silent, and the game cannot tell.
class Mixer {
 public:
  /// A voice is one playing of a clip; 0 is none.
  using Voice = int;

  Mixer(std::filesystem::path folder, bool audible);
  ~Mixer();

  bool Has(const std::string& clip) const;
  Voice Start(const std::string& clip, float volume, bool loop);
  void Stop(Voice voice);
  void SetPaused(Voice voice, bool paused);
  void SetVolume(Voice voice, float volume);
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_volume_; }
  /// Holds everything while the app is paused.
  void Suspend(bool suspended);
  /// The last clips started, oldest first.
  std::vector<std::string> TakeHistory() { return std::move(history_); }

 private:
  class Device;

  std::filesystem::path folder_;
  std::unique_ptr<Device> device_;
  Voice last_voice_ = 0;
  float master_volume_ = 1;
  std::vector<std::string> history_;
};

}  // namespace engine
