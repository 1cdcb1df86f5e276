/*
 * Shows the keys held against the number of the world's base maps, and opens the popup on the
 * levels from LevelsHoldingKeys.
 */
#include "map/info/full_world_control.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "map/gates/stage_progress.h"

namespace zaffrin {

ENGINE_DESCRIBE(FullWorldControl) {
  INHERIT(InfoPopup);
  FIELD(txtKey);
}

void FullWorldControl::Open() {
  const std::string keys = Count(User().levelSave.curKey, User().World().listBaseMap.size());
  txtKey->SetText(CustomLocalization::Get("you_have") + " : " + keys);
  Show(LevelsHoldingKeys());
}

}  // namespace zaffrin
