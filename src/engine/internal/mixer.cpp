/*
 * Plays clips through SDL_mixer, and gives each playing a new number by which it can later be
 * stopped, paused or changed in volume. The device keeps a record for each channel, with the
 * streamed music as the last one; a change is written to the record, and Apply then carries the
 * whole record to SDL_mixer. Without a device the numbers and the history go on just the same.
 */
#include "engine/internal/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
/// Music is streamed, and is treated as one more channel after the real ones.
constexpr int kMusic = kChannels;
constexpr std::size_t kHistoryLength = 256;

}  // namespace

/// The open sound device, and which voice each of its channels carries.
class Mixer::Device {
 public:
  // What a channel should be doing. A voice of 0 makes Apply halt it.
  struct Channel {
    Voice voice = 0;
    float volume = 1;
    bool paused = false;
  };

  static std::unique_ptr<Device> Open() {
    constexpr int kRate = 44100, kBufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
      Log("playing without sound: {}", SDL_GetError());
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Device>();
  }

  ~Device() {
    // The music and the chunks must be freed before the audio is closed. Left to its own
    // destructor, the music would go only after this body has run.
    music_.reset();
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(const std::string& file, bool is_music, bool loop, Channel channel) {
    // This gives the first idle channel, or -1 when all are busy. The sound is then dropped, and
    // its voice matches no channel.
    const int index = is_music ? kMusic : Mix_GroupAvailable(-1);
    if (index < 0) return;
    channels_[index] = channel;
    if (is_music) {
      music_.reset(Mix_LoadMUS(file.c_str()));
      Apply(index);
      // The two play calls count differently: music takes the number of plays and a channel the
      // number of repeats, so 1 here and 0 below both mean once.
      if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    } else {
      // A chunk is loaded at its first playing and kept until the device closes. A failed load
      // leaves null here, so the next start tries again.
      Mix_Chunk*& chunk = chunks_[file];
      if (!chunk) chunk = Mix_LoadWAV(file.c_str());
      Apply(index);
      if (chunk) Mix_PlayChannel(index, chunk, loop ? -1 : 0);
    }
  }

  /// Changes the channel that still carries `voice`, if any does.
  template <class Change>
  void With(Voice voice, Change change) {
    // A channel whose sound has run out keeps its voice until it is used again, so a late change
    // may still land on it and does no more than alter its record.
    for (int index = 0; index <= kMusic; ++index) {
      if (channels_[index].voice != voice) continue;
      change(channels_[index]);
      Apply(index);
    }
  }

  void SetMasterVolume(float volume) {
    master_volume_ = volume;
    ApplyAll();
  }

  void Suspend(bool suspended) {
    suspended_ = suspended;
    ApplyAll();
  }

 private:
  void ApplyAll() {
    for (int index = 0; index <= kMusic; ++index) Apply(index);
  }

  void Apply(int index) {
    const Channel& channel = channels_[index];
    // With a channel at 0.5, the master at 0.5 and a maximum of 128, this comes to 32.
    const int volume = channel.volume * master_volume_ * MIX_MAX_VOLUME;
    const bool held = channel.paused || suspended_;
    if (index == kMusic) {
      if (channel.voice == 0) Mix_HaltMusic();
      Mix_VolumeMusic(volume);
      held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      if (channel.voice == 0) Mix_HaltChannel(index);
      Mix_Volume(index, volume);
      held ? Mix_Pause(index) : Mix_Resume(index);
    }
  }

  std::array<Channel, kMusic + 1> channels_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  float master_volume_ = 1;
  bool suspended_ = false;
};

Mixer::Mixer(std::filesystem::path folder, bool audible)
    : folder_(std::move(folder)), device_(audible ? Device::Open() : nullptr) {}

Mixer::~Mixer() = default;

bool Mixer::Has(const std::string& clip) const {
  // With an error code to fill, a failed lookup counts as a missing clip and does not throw.
  std::error_code missing;
  return std::filesystem::exists(folder_ / (clip + ".ogg"), missing);
}

Mixer::Voice Mixer::Start(const std::string& clip, float volume, bool loop) {
  if (history_.size() == kHistoryLength) history_.erase(history_.begin());
  history_.push_back(clip);
  ++last_voice_;
  // The folder in the clip's name decides whether it is streamed as music, which replaces the
  // music before it, or played as a sound.
  if (device_) device_->Start(folder_ / (clip + ".ogg"), clip.starts_with("music/"), loop, {last_voice_, volume});
  return last_voice_;
}

void Mixer::Stop(Voice voice) {
  // Voice 0 has to be kept out here and in the two setters below, since it would match every
  // channel that has none.
  if (device_ && voice) device_->With(voice, [](Device::Channel& channel) { channel.voice = 0; });
}

void Mixer::SetPaused(Voice voice, bool paused) {
  if (device_ && voice) device_->With(voice, [=](Device::Channel& channel) { channel.paused = paused; });
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (device_ && voice) device_->With(voice, [=](Device::Channel& channel) { channel.volume = volume; });
}

void Mixer::SetMasterVolume(float volume) {
  master_volume_ = volume;
  if (device_) device_->SetMasterVolume(volume);
}

void Mixer::Suspend(bool suspended) {
  if (device_) device_->Suspend(suspended);
}

}  // namespace engine
