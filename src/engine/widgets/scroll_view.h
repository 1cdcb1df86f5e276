#pragma once

#include "engine/widgets/control.h"

namespace engine {

/// A cropped window on its first child, which is dragged, flung or wheeled along one axis. The content's size sets the
/// range, and it starts at its left or top end.
class ScrollView : public Control {
  ENGINE_COMPONENT(ScrollView);

  Node& content() const { return node().Child(0); }
  /// 0 at the left or top end, 1 at the other.
  float Normalized() const;
  void SetNormalized(float position);
  void Wheel(float notches);

  void Press(Vec2 point) override;
  void Drag(Vec2 point) override;
  void Release(bool tapped) override;

 private:
  void OnBound() override;
  void OnEnable() override { MoveTo(offset_); }
  void OnUpdate() override;

  float Along(Vec2 vector) const { return vertical_ ? -vector.y : vector.x; }
  float Range() const;
  void MoveTo(float offset);

  bool vertical_ = false;
  float offset_ = 0;  // pixels from the start
  float speed_ = 0;   // pixels a step
  std::optional<float> grip_;
  float dragged_from_ = 0;
};

}  // namespace engine
