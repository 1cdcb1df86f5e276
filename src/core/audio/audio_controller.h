#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The music and the sounds that code asks for, for the whole run. The three interface sounds share a source and cut
/// each other off; each gameplay sound has its own, so they overlap.
class AudioController : public engine::Component {
  ENGINE_COMPONENT(AudioController);

  static constexpr int kTitleTrack = 0;
  static constexpr int kLevelTrack = 1;
  static constexpr int kFirstWorldTrack = 2;
  static constexpr int kEventTrack = 5;

  static inline engine::Ref<AudioController> instance;

  /// Starts a track from its beginning. One out of range is ignored.
  void ChangeAudioBg(int index);
  void StopAudioBg() { audioBG->Stop(); }
  /// Makes the volumes follow the save's `muteSound` and `muteMusic`. Call it after changing either.
  void ApplyMutes();

  void ClickButton() { audioClick->Play(clipButton); }
  void BackButton() { audioClick->Play(ClipBack); }
  void ClickPopup() { audioClick->Play(ClipPopup); }

  void NewFood() { audioNewFood->Play(); }
  void ClickTrash() { audioTrash->Play(); }
  void ClickTarget() { audioTarget->Play(); }
  /// Steps count from 0; those past the last sound like the last.
  void Combo(int index);
  void ClickUpgrade() { audioUpgrade->Play(); }
  void ClickDiamond() { audioDiamond->Play(); }
  void ClickDiamondFull() { audioDiamondFull->Play(); }

  engine::Ref<engine::Sound> audioBG;

 private:
  void OnCreate() override;

  engine::Ref<engine::Sound> audioClick;
  engine::Ref<engine::Sound> audioNewFood;
  engine::Ref<engine::Sound> audioTarget;
  engine::Ref<engine::Sound> audioTrash;
  engine::Ref<engine::Sound> audioCombo;
  engine::Ref<engine::Sound> audioUpgrade;
  engine::Ref<engine::Sound> audioDiamond;
  engine::Ref<engine::Sound> audioDiamondFull;
  std::vector<engine::SoundClip> clipBG;
  std::vector<engine::SoundClip> clipcombo;
  engine::SoundClip clipButton;
  engine::SoundClip ClipPopup;
  engine::SoundClip ClipBack;
};

}  // namespace zaffrin
