#pragma once

#include "engine/widgets/control.h"

namespace engine {

/// Squashes under the finger, and calls its handlers.
class Button : public Control {
  ENGINE_COMPONENT(Button);

  std::vector<const Handler*> Handlers() const override { return {&tap_, &press_, &release_}; }
  void Press(Vec2 point) override;
  void Release(bool tapped) override;

 protected:
  virtual void Tapped() { tap_(); }

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Handler tap_;
  Handler press_;
  Handler release_;
  float squash_ = 0.92f;
  bool held_ = false;
};

/// A button with two states, which it flips before it calls its `tap` handler.
class Toggle : public Button {
  ENGINE_COMPONENT(Toggle);

  bool isOn() const { return on_; }
  /// Calls no handler.
  void SetOn(bool on);

 private:
  void OnBound() override;
  void Tapped() override;

  bool on_ = false;
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
};

}  // namespace engine
