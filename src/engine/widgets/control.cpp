/*
 * Greys a control's node along with its state, and finds the box that takes the finger.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/image.h"

namespace engine {

ENGINE_DESCRIBE_RECORD(Control) {
  OPTIONAL(interactable_);
  OPTIONAL(greys_);
  OPTIONAL(pad_);
}

void Control::SetInteractable(bool interactable) {
  // Enabling an already enabled control leaves the node's grey untouched.
  if (greys_ && (!interactable || !interactable_)) node().SetGrey(!interactable);
  interactable_ = interactable;
}

Rect Control::HitBox() const {
  const Image* image = node().extent().width.automatic ? node().Get<Image>() : nullptr;
  return (image ? image->OriginBox() : std::nullopt).value_or(node().Box()).Grown(pad_);
}

}  // namespace engine
