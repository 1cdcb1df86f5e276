#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/node.h"
#include "engine/routine.h"

namespace engine {

class Canvas;
class Tween;

using Action = std::function<void()>;

/// Behaviour attached to a node. A component's fields are bound, and its methods can be called, before any of its
/// callbacks has run and while its node is hidden.
class Component : public Object {
 public:
  Node& node() const { return *node_; }
  const Schema& schema() const { return *schema_; }

  // Shorthands for the node's own.
  bool activeSelf() const { return node_->activeSelf(); }
  bool activeInScene() const { return node_->activeInScene(); }
  void SetActive(bool active) { node_->SetActive(active); }
  Vec2 WorldPosition() const { return node_->WorldPosition(); }

  /// Runs `routine` at once up to its first wait. It ends when the node is hidden, and does not start on a hidden one.
  void StartRoutine(Routine routine, std::string_view name = {});
  /// A routine that stops itself runs on to its next wait.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  /// Timed calls go on while the node is hidden, and end with it.
  void CallAfter(double seconds, Action action, std::string_view name = {}, Clock clock = Clock::kGame);
  void CallEvery(double first, double period, Action action, std::string_view name = {}, Clock clock = Clock::kGame);
  void CancelCall(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  /// Starts a tween of `target`. It goes on while hidden, and ends with the target or with this component.
  Tween& Animate(Node& target, float seconds);
  Tween& Animate(float seconds) { return Animate(node(), seconds); }

  /// Wraps a callback so that it does nothing once this component is gone. Use it for every callback that captures
  /// `this` and is handed to another object.
  template <class Callback>
  auto Guard(Callback callback) {
    return [owner = objectId(), callback](auto&&... arguments) {
      if (Resolve(owner)) callback(arguments...);
    };
  }

  /// For widgets: paints in the node's own pixels.
  virtual void Draw(Canvas&) const {}
  /// For widgets: the size of a node that is given none.
  virtual std::optional<Vec2> NaturalSize() const { return {}; }

 protected:
  /// Once the scene file has been bound, hidden or not, and before any other callback. Copies do not get this.
  virtual void OnBound() {}
  /// The creation step: once, when the node is first active in the scene.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// The start step: once, after the creation steps of the whole scene and before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() { SetUpdating(false); }
  virtual void OnDisable() {}
  /// Only for a component that has had its creation step.
  virtual void OnDestroy() {}

  // These reach every enabled component, in scene order.
  virtual void OnBackKey() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// The current scene is about to be replaced, and is still whole.
  virtual void OnSceneLeave() {}

  /// Lets a component that is mostly idle do without its updates.
  void SetUpdating(bool updating);

 private:
  friend class Builder;
  friend class Stage;

  Node* node_ = nullptr;
  const Schema* schema_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool updating_ = true;
  bool listed_ = false;  // in the stage's update list
};

}  // namespace engine
