/*
 * Keeps the levels given to Show, and closes the popup before the map blinks them or their keys.
 */
#include "map/info/info_popup.h"

#include "core/popups/popup_stack.h"
#include "map/world/map_controller.h"

namespace zaffrin {

ENGINE_DESCRIBE(InfoPopup) {
  OPTIONAL(bar_);
  HANDLER(Close);
  HANDLER(Find);
  HANDLER(Find2);
}

void InfoPopup::Show(std::vector<int> levels) {
  listInt = std::move(levels);
  PopupStack::instance->Open(node());
}

std::string InfoPopup::Count(int countCur, int countTar) {
  // The cast avoids whole-number division, so 3 of 5 fills 0.6. A target of 0 is divided as 1.
  bar_->SetFill(static_cast<float>(countCur) / std::max(countTar, 1));
  return fmt::format("{}/{}", countCur, countTar);
}

void InfoPopup::Close() { PopupStack::instance->Close(node()); }

void InfoPopup::Find() {
  Close();
  MapController::instance->FindKeys(listInt);
}

void InfoPopup::Find2() {
  Close();
  MapController::instance->FindLevels(listInt);
}

}  // namespace zaffrin
