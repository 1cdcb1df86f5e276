#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"

namespace engine {

/// A change over time, made by Component::Animate and set up in the same statement:
///
///     Animate(*coin, 0.3f).MoveTo(target).Eased(Ease::kOutQuad).Then([this] { Land(); });
///
/// It starts from the values that it finds once its delay is over. One of 0 seconds completes too.
class Tween {
 public:
  Tween& MoveTo(Vec2 world);
  Tween& MoveLocalTo(Vec2 pixels);
  /// A smooth curve through world points. The first and last only steer: it runs from the second to the last but one.
  Tween& Along(std::vector<Vec2> points);
  Tween& ScaleTo(Vec2 scale);
  Tween& ScaleTo(float scale) { return ScaleTo({scale, scale}); }
  Tween& RotateTo(float degrees);
  Tween& FadeTo(float alpha);
  Tween& Value(float from, float to, std::function<void(float)> update);

  Tween& Eased(Ease ease);
  Tween& Delay(float seconds);
  /// Ignores the time scale.
  Tween& OnRealTime();
  /// Goes there and back until it is cancelled.
  Tween& PingPong();
  Tween& Then(Action done);

 private:
  friend class Scheduler;

  template <class Quantity>
  Tween& Change(Quantity (Node::*get)() const, void (Node::*set)(Quantity), Quantity to);
  void Advance();

  Ref<Component> owner_;
  Ref<Node> target_;
  std::vector<std::function<void(Node&, float)>> channels_;
  Action done_;
  double seconds_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::kLinear;
  Clock clock_ = Clock::kGame;
  bool ping_pong_ = false;
  bool ended_ = false;
};

}  // namespace engine
