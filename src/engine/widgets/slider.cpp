/*
 * Turns the finger's place along the node into a value, and shows it.
 */
#include "engine/widgets/slider.h"

namespace engine {

ENGINE_DESCRIBE(Slider) {
  INHERIT(Control);
  OPTIONAL(value_);
  OPTIONAL(bar_);
  OPTIONAL(knob_);
  OPTIONAL(change_);
}

void Slider::OnBound() {
  // The base applies the grey state, which this override would otherwise lose.
  Control::OnBound();
  SetValue(value_);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  if (bar_) bar_->SetFill(value_);
  if (knob_) knob_->SetPosition({node().Box().At({value_, 0}).x, knob_->position().y});
}

void Slider::Drag(Vec2 point) {
  const Rect box = node().Box();
  const float before = value_;
  if (box.Size().x > 0) SetValue((point.x - box.min.x) / box.Size().x);
  // Compared after clamping, so dragging on past an end calls nothing.
  if (value_ != before) change_();
}

}  // namespace engine
