#include "services/system_popup.h"

#include "core/popups/popup_stack.h"
#include "core/scenes/loading_control.h"

namespace zaffrin {

ENGINE_DESCRIBE(SystemPopup) { OPTIONAL(back_); }

void SystemPopup::OnUpdate() {
  const auto stack = PopupStack::instance;
  if (!stack || (!stack->Empty() && stack->Names().back() == node().name())) return;
  stack->Drop(node());
  stack->Push(node(), back_);
}

// A stack that is behind the curtain does not listen.
void SystemPopup::OnBackKey() {
  if (!PopupStack::instance || LoadingControl::IsShowing()) back_();
}

}  // namespace zaffrin
