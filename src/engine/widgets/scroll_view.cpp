#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

/// The share of its speed that a fling keeps from one step to the next.
constexpr float kGlide = 0.92f;
constexpr float kPixelsPerNotch = 120;
constexpr float kSlowest = 0.1f;

}  // namespace

ENGINE_DESCRIBE(ScrollView) {
  INHERIT(Control);
  OPTIONAL(vertical_);
}

void ScrollView::OnBound() {
  if (node().ChildCount() == 0) ReportProblem(node().source(), "<scroll> needs a child to scroll");
}

float ScrollView::Range() const {
  const Vec2 spare = content().Size() - node().Size();
  return std::max(vertical_ ? spare.y : spare.x, 0.f);
}

float ScrollView::Normalized() const { return Range() > 0 ? offset_ / Range() : 0; }

void ScrollView::SetNormalized(float position) {
  speed_ = 0;
  if (std::isfinite(position)) MoveTo(position * Range());
}

void ScrollView::MoveTo(float offset) {
  offset_ = std::clamp(offset, 0.f, Range());
  const Rect view = node().Box(), inside = content().Box();
  // The content's anchor, if it has one, is already part of where it stands.
  const Vec2 anchored = content().ToParent().origin - content().position() - content().pose().offset;
  Vec2 position = content().position();
  if (vertical_) {
    position.y = view.max.y - inside.max.y + offset_ - anchored.y;
  } else {
    position.x = view.min.x - inside.min.x - offset_ - anchored.x;
  }
  content().SetPosition(position);
}

void ScrollView::Wheel(float notches) { speed_ -= notches * kPixelsPerNotch * (1 - kGlide); }

void ScrollView::Press(Vec2 point) {
  grip_ = offset_ + Along(point);
  dragged_from_ = offset_;
  speed_ = 0;
}

void ScrollView::Drag(Vec2 point) {
  if (grip_) MoveTo(*grip_ - Along(point));
}

void ScrollView::Release(bool) { grip_.reset(); }

// This also follows content that has changed its size.
void ScrollView::OnUpdate() {
  if (grip_) {
    speed_ = Mix(speed_, offset_ - dragged_from_, 0.5f);
    dragged_from_ = offset_;
    return;
  }
  MoveTo(offset_ + speed_);
  speed_ = std::abs(speed_) < kSlowest ? 0 : speed_ * kGlide;
}

}  // namespace engine
