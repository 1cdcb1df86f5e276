/*
 * Plays clips through the world's mixer. A source keeps the number that the mixer gave its sound
 * in voice_, where 0 means none, and uses it for later changes.
 */
#include "engine/sound.h"

#include "engine/internal/world.h"

namespace engine {

ENGINE_DESCRIBE(Sound) {
  OPTIONAL(clip_);
  OPTIONAL(volume_);
  OPTIONAL(loop_);
  OPTIONAL(autoplay_);
  HANDLER(Play);
  HANDLER(Stop);
}

void Sound::OnEnable() {
  if (autoplay_) Play();
}

void Sound::Play() {
  Stop();
  // On a hidden node nothing starts, and voice_ stays at the 0 that Stop left.
  if (clip_ && activeInScene()) voice_ = world().mixer.Start(clip_.name, volume_, loop_);
}

void Sound::Play(SoundClip clip) {
  clip_ = std::move(clip);
  Play();
}

void Sound::Stop() {
  world().mixer.Stop(std::exchange(voice_, 0));
  paused_ = false;
}

void Sound::Pause() { world().mixer.SetPaused(voice_, paused_ = true); }

void Sound::Resume() { world().mixer.SetPaused(voice_, paused_ = false); }

// The field is set too, so the next Play starts at this volume.
void Sound::SetVolume(float volume) { world().mixer.SetVolume(voice_, volume_ = volume); }

void PlaySound(const SoundClip& clip) {
  if (clip) world().mixer.Start(clip.name, 1, false);
}

void SetMasterVolume(float volume) { world().mixer.SetMasterVolume(volume); }

float MasterVolume() { return world().mixer.masterVolume(); }

}  // namespace engine
