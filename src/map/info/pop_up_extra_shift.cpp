/*
 * Shows the finished level beside its nearest extra shift, and scrolls the map to that shift on
 * request.
 */
#include "map/info/pop_up_extra_shift.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "map/world/extra_shifts.h"
#include "map/world/map_controller.h"

namespace zaffrin {

ENGINE_DESCRIBE(PopUpExtraShift) {
  INHERIT(InfoPopup);
  FIELD(txtLevel);
  FIELD(finished_);
  FIELD(shift_);
  HANDLER(FindAJob);
}

void PopUpExtraShift::Init(int _level) {
  level = _level;
  // Levels count from 0 but are shown from 1, so level 4 reads as 5.
  txtLevel->SetText(fmt::format("{} {}", CustomLocalization::Get("level"), level + 1));
  Show({});
  finished_->Init(level, "level3-anim", false);
  shift_->Init(NearestExtraShift(level), "extra", false);
}

void PopUpExtraShift::FindAJob() {
  Close();
  const int shift = NearestExtraShift(level);
  // A negative shift means none was found, and the next level takes its place. With neither, the
  // map stays put.
  const int job = shift >= 0 ? shift : User().GetNextLevelMax(Player().selectworld);
  if (job == UserData::kNoLevel) return;
  MapController& map = *MapController::instance;
  map.MoveScroll(map.Level(job).WorldPosition().x);
}

}  // namespace zaffrin
