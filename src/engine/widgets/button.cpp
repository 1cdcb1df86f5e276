/*
 * Squashes a button while it is pressed and springs it back afterwards. Release switches updates
 * on, and OnUpdate switches them off once the squash is back at 1 or the button is held again.
 * Toggle adds a state that each tap flips.
 */
#include "engine/widgets/button.h"

namespace engine {
namespace {

/// The share of the way back that a released button springs in each step.
constexpr float kSpring = 0.25f;

}  // namespace

ENGINE_DESCRIBE(Button) {
  INHERIT(Control);
  OPTIONAL(tap_);
  OPTIONAL(press_);
  OPTIONAL(release_);
  OPTIONAL(squash_);
}

void Button::Press(Vec2) {
  held_ = true;
  node().pose().squash = squash_;
  press_();
}

void Button::Release(bool tapped) {
  // Skips a release whose press never came or was cancelled by OnDisable.
  if (!std::exchange(held_, false)) return;
  SetUpdating(true);
  release_();
  if (tapped) Tapped();
}

void Button::OnUpdate() {
  float& squash = node().pose().squash;
  // Each step covers a quarter of the gap, as from 0.9 to 0.925, and might never quite arrive,
  // hence the snap to 1.
  if (!held_) squash = std::abs(1 - squash) < 0.002f ? 1 : Mix(squash, 1, kSpring);
  if (held_ || squash == 1) SetUpdating(false);
}

void Button::OnDisable() {
  held_ = false;
  node().pose().squash = 1;
}

ENGINE_DESCRIBE(Toggle) {
  INHERIT(Button);
  OPTIONAL(on_);
  OPTIONAL(whenOn_);
  OPTIONAL(whenOff_);
}

void Toggle::OnBound() {
  Button::OnBound();
  SetOn(on_);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (whenOn_) whenOn_->SetActive(on);
  if (whenOff_) whenOff_->SetActive(!on);
}

void Toggle::Tapped() {
  // Switched first, so that whatever Button::Tapped runs sees the new state.
  SetOn(!on_);
  Button::Tapped();
}

}  // namespace engine
