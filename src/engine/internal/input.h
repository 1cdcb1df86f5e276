#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/internal/shown.h"
#include "engine/widgets/control.h"

namespace engine {

class TextField;

/// Everything that can catch the finger right now, topmost first.
class HitList {
 public:
  struct Entry {
    Node* node;
    /// Null when the node only swallows taps: it has no control, or that is switched off.
    Control* control;
    Rect box;
    Shown shown;

    bool Contains(Vec2 point) const;
  };

  explicit HitList(Node& root);
  const std::vector<Entry>& entries() const { return entries_; }
  /// Points are on the canvas.
  const Entry* At(Vec2 point) const;

 private:
  std::vector<Entry> entries_;
};

/// Takes the finger and the keyboard to the controls. Events are queued, and delivered at the start of a step.
class Input {
 public:
  void Queue(std::function<void()> event) { queue_.push_back(std::move(event)); }
  void Deliver();

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  /// Lets go without a tap.
  void Cancel();
  void Wheel(Vec2 point, float notches);
  void Type(std::string_view text);

  void Focus(TextField* field);
  bool typing() const { return static_cast<bool>(focus_); }

 private:
  std::vector<std::function<void()>> queue_;
  Ref<Node> touched_;
  Ref<Control> held_;
  Vec2 pressed_at_;
  bool dragging_ = false;
  Ref<TextField> focus_;
};

}  // namespace engine
