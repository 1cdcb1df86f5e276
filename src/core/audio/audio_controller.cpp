/*
 * Binds the scene's sounds and clips to one controller that outlives scene changes, and sets their
 * volumes from the save. The first controller created becomes `instance` and starts the title
 * music.
 */
#include "core/audio/audio_controller.h"

#include "core/save/user_data.h"

namespace zaffrin {

ENGINE_DESCRIBE(AudioController) {
  FIELD(audioBG);
  FIELD(audioClick);
  FIELD(audioNewFood);
  FIELD(audioTarget);
  FIELD(audioTrash);
  FIELD(audioCombo);
  FIELD(audioUpgrade);
  FIELD(audioDiamond);
  FIELD(audioDiamondFull);
  FIELD(clipBG);
  FIELD(clipcombo);
  FIELD(clipButton);
  FIELD(ClipPopup);
  FIELD(ClipBack);
  HANDLER(ClickButton);
  HANDLER(BackButton);
  HANDLER(ClickPopup);
  HANDLER(ClickDiamond);
  HANDLER(ClickDiamondFull);
}

void AudioController::OnCreate() {
  // This comes before the instance check, so a later copy also gets its volume set. It then
  // returns, without restarting the music or replacing `instance`.
  ApplyMutes();
  if (instance) return;
  instance = this;
  node().Persist();
  ChangeAudioBg(kTitleTrack);
}

void AudioController::ChangeAudioBg(int index) {
  if (index >= 0 && index < std::ssize(clipBG)) audioBG->Play(clipBG[index]);
}

void AudioController::ApplyMutes() {
  const PublicData& player = Player();
  engine::SetMasterVolume(player.muteSound ? 0 : 1);
  audioBG->SetVolume(player.muteMusic ? 0 : 1);
}

// With four clips, step 6 plays clip 3.
void AudioController::Combo(int index) { audioCombo->Play(clipcombo[std::clamp<int>(index, 0, clipcombo.size() - 1)]); }

}  // namespace zaffrin
