/*
 * Holds what gates share: whether one is open, whether the keys suffice, and the steps that open
 * it. OpenStage writes the new stage to the save, and RevealStage then shows it on the map. Two
 * flags span those steps, so that the map can wait until the reveal has ended.
 */
#include "map/gates/count_key_slm.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/tables/world_tables.h"
#include "map/hub/select_level_control.h"
#include "map/world/map_controller.h"

namespace zaffrin {
namespace {

constexpr char kSelfTap[] = "ClickThis";

}  // namespace

ENGINE_DESCRIBE(CountKeySLM) {
  FIELD(txtCountKey);
  FIELD(counter_);
  HANDLER(ClickThis);
}

const LimitLevel& CountKeySLM::Stage() const { return User().World().StageAt(index); }
bool CountKeySLM::IsOpen() const { return index <= User().levelSave.indexLimit; }
bool CountKeySLM::HasKeys() const { return User().levelSave.curKey >= Stage().countTickit; }

void CountKeySLM::ShowCounter(bool shown) {
  counter_->SetActive(shown);
  txtCountKey->SetText(fmt::format("{}/{}", User().levelSave.curKey, Stage().countTickit));
}

void CountKeySLM::TapItselfAfter(double seconds) {
  // Set now and not when the tap fires, so the map already waits during the delay.
  opening_ = true;
  CallAfter(
      seconds, [this] { ClickThis(); }, kSelfTap);
}

void CountKeySLM::CancelSelfTap() { CancelCall(kSelfTap); }

void CountKeySLM::EndOpening() {
  // A tap during the reveal must not release the map early; the reveal's own callback clears both
  // flags.
  if (!revealing_) opening_ = false;
}

void CountKeySLM::OpenStage() {
  DataLevelSave& progress = User().levelSave;
  revealing_ = true;
  progress.indexLimit = index;
  progress.levelUnlock = Stage().minLevel;
  int& tier = progress.saveMap[progress.levelUnlock].indexChil;
  // Opens the stage's first level without lowering a tier it already has.
  tier = std::max(tier, 1);
  User().SaveDataLevel(progress, Player().selectworld);
  AudioController::instance->ClickButton();
}

void CountKeySLM::RevealStage(engine::Node& from) {
  MapController::instance->VisibleLevel(from.WorldPosition(), Guard([this] {
                                          Hub().OpenPopupRate(0);
                                          opening_ = revealing_ = false;
                                        }));
}

}  // namespace zaffrin
