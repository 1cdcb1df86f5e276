#pragma once

#include "engine/schema.h"

namespace engine {

/// A widget that takes the finger. The topmost one under it gets a press, and then that press's drags and release.
/// One that is not interactable still swallows the tap. Points are in the node's own pixels.
class Control : public Component {
  ENGINE_COMPONENT(Control);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  Rect HitBox() const;
  /// The calls that using it makes, as the driver names them.
  virtual std::vector<const Handler*> Handlers() const { return {}; }

  virtual void Press(Vec2 /*point*/) {}
  virtual void Drag(Vec2 /*point*/) {}
  /// `tapped` says that the finger came up where it went down, on this control.
  virtual void Release(bool /*tapped*/) {}
  /// Whether it keeps a finger that moves, which a scroll view around it would otherwise take over.
  virtual bool KeepsDrag() const { return false; }

 protected:
  void OnBound() override { SetInteractable(interactable_); }

 private:
  bool interactable_ = true;
  bool greys_ = true;
  float pad_ = 0;
};

}  // namespace engine
