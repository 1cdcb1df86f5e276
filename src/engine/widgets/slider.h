#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace engine {

/// A value from 0 to 1 along the node's width, shown by a filled bar, a knob or both.
class Slider : public Control {
  ENGINE_COMPONENT(Slider);

  float value() const { return value_; }
  /// Calls no handler.
  void SetValue(float value);

  std::vector<const Handler*> Handlers() const override { return {&change_}; }
  void Press(Vec2 point) override { Drag(point); }
  void Drag(Vec2 point) override;
  bool KeepsDrag() const override { return true; }

 private:
  void OnBound() override;

  float value_ = 0;
  Ref<Image> bar_;
  Ref<Node> knob_;
  Handler change_;
};

}  // namespace engine
