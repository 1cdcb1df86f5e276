/*
 * Changes values over time. Each kind of change adds a channel, a function of the node and the
 * eased progress. Advance adds the frame's time, runs the channels in the order they were added
 * and, on completion, runs the action given to Then.
 */
#include "engine/tween.h"

#include "engine/internal/scheduler.h"

namespace engine {
namespace {

/// The Catmull-Rom curve through `points`, `t` of the way from the second to the last but one.
Vec2 OnCurve(const std::vector<Vec2>& points, float t) {
  // A span needs a point on either side, so 5 points give 2 spans. At t = 0.75 that makes 1.5:
  // half way along the second. The clamp keeps t = 1 in the last span, with u = 1.
  const int spans = std::ssize(points) - 3;
  const int span = std::clamp(static_cast<int>(t * spans), 0, spans - 1);
  const float u = t * spans - span;
  const Vec2 a = points[span], b = points[span + 1], c = points[span + 2], d = points[span + 3];
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * u) * u) * (u / 2);
}

}  // namespace

template <class Quantity>
Tween& Tween::Change(Quantity (Node::*get)() const, void (Node::*set)(Quantity), Quantity to) {
  channels_.push_back([get, set, to, from = std::optional<Quantity>()](Node& node, float t) mutable {
    // Read on the first run, not when the tween is made, so that changes during a delay still
    // count.
    if (!from) from = (node.*get)();
    (node.*set)(t == 1 ? to : Mix(*from, to, t));
  });
  return *this;
}

Tween& Tween::MoveTo(Vec2 world) { return Change(&Node::WorldPosition, &Node::SetWorldPosition, world); }
Tween& Tween::MoveLocalTo(Vec2 pixels) { return Change(&Node::position, &Node::SetPosition, pixels); }
Tween& Tween::ScaleTo(Vec2 scale) { return Change<Vec2>(&Node::scale, &Node::SetScale, scale); }
Tween& Tween::RotateTo(float degrees) { return Change(&Node::rotation, &Node::SetRotation, degrees); }
Tween& Tween::FadeTo(float alpha) { return Change(&Node::alpha, &Node::SetAlpha, alpha); }

Tween& Tween::Along(std::vector<Vec2> points) {
  if (points.size() < 4) return points.empty() ? *this : MoveTo(points.back());
  channels_.push_back([points = std::move(points)](Node& node, float t) { node.SetWorldPosition(OnCurve(points, t)); });
  return *this;
}

Tween& Tween::Value(float from, float to, std::function<void(float)> update) {
  channels_.push_back(
      [from, to, update = std::move(update)](Node&, float t) { update(t == 1 ? to : Mix(from, to, t)); });
  return *this;
}

Tween& Tween::Eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  // Time counts up from below zero: after a delay of 0.5 is set it stands at -0.5, and no channel
  // runs until it reaches 0.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::OnRealTime() {
  clock_ = Clock::kReal;
  return *this;
}

Tween& Tween::PingPong() {
  ping_pong_ = true;
  return *this;
}

Tween& Tween::Then(Action done) {
  done_ = std::move(done);
  return *this;
}

void Tween::Advance() {
  Node* target = target_.get();
  if (!target || !owner_) ended_ = true;
  if (ended_) return;
  elapsed_ += FrameTime(clock_);
  if (elapsed_ < 0) return;

  // A length of 0 cannot go there and back, so such a tween completes instead, which also avoids
  // dividing by zero.
  const bool endless = ping_pong_ && seconds_ > 0;
  const bool complete = !endless && Reached(elapsed_, seconds_);
  float t = complete ? 1 : elapsed_ / seconds_;
  // Folds the time back: 1.25 lengths in gives 0.75, on the way home.
  if (endless) t = 1 - std::abs(1 - std::fmod(t, 2.f));
  const float eased = Apply(ease_, t);
  for (auto& channel : channels_) channel(*target, eased);

  // A channel's callback may have ended the tween, and then done_ must not run.
  if (!complete || ended_) return;
  ended_ = true;
  if (done_) done_();
}

}  // namespace engine
