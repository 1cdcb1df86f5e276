#pragma once

#include "engine/schema.h"

namespace engine {

/// An audio source: plays one clip at a time, and falls silent when its node is hidden.
class Sound : public Component {
  ENGINE_COMPONENT(Sound);

  /// Plays from the start, cutting off what this source was playing.
  void Play();
  void Play(SoundClip clip);
  void Stop();
  void Pause();
  void Resume();
  /// Whether it has been started, and neither stopped nor paused since.
  bool IsPlaying() const { return voice_ != 0 && !paused_; }
  const SoundClip& clip() const { return clip_; }
  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  SoundClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool autoplay_ = false;
  int voice_ = 0;
  bool paused_ = false;
};

/// Plays a clip once, over whatever else is sounding.
void PlaySound(const SoundClip& clip);
/// Scales everything that is heard, from 0 to 1.
void SetMasterVolume(float volume);
float MasterVolume();

}  // namespace engine
