/*
 * Takes finger and keyboard events to the controls. A press lists what can catch the finger in the
 * tree as it is shown at that moment, takes the topmost entry under the point, and remembers its
 * node and control; the moves and the release that follow go to that control, wherever the finger
 * has got to. A drag beyond the slip distance may pass the finger on to an enclosing scroll view.
 * Typed text goes to the focused field alone.
 */
#include "engine/internal/input.h"

#include "engine/internal/world.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

/// How far a finger may slip, in canvas pixels, and still be tapping.
constexpr float kSlip = 12;

Vec2 Local(const Control& control, Vec2 point) { return control.node().ToCanvas().Inverse()(point); }

}  // namespace

bool HitList::Entry::Contains(Vec2 point) const {
  // The crop is in canvas space but the box is in the node's own, so only the second test maps the
  // point back. The inverse exists because EachShown leaves out nodes squashed to almost nothing.
  return shown.crop.Contains(point) && box.Contains(shown.to_canvas.Inverse()(point));
}

HitList::HitList(Node& root) {
  EachShown(root, {}, [this](Node& node, const Shown& shown) {
    Control* control = node.Get<Control>();
    if (control) {
      entries_.push_back(
          {&node, shown.interactive && control->interactable() ? control : nullptr, control->HitBox(), shown});
    } else if (node.blocks()) {
      entries_.push_back({&node, nullptr, node.Box(), shown});
    }
  });
  // Tree order must survive within a layer, hence the stable sort: A, B and C on layers 0, 1 and 0
  // sort to A, C, B and reverse to B, C, A, topmost first.
  std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.shown.layer; });
  std::ranges::reverse(entries_);
}

const HitList::Entry* HitList::At(Vec2 point) const {
  const auto hit = std::ranges::find_if(entries_, [point](const Entry& entry) { return entry.Contains(point); });
  return hit == entries_.end() ? nullptr : &*hit;
}

void Input::Deliver() {
  // The queue is emptied before the first event runs, so an event queued by another waits for the
  // next delivery.
  for (const auto& event : std::exchange(queue_, {})) event();
}

void Input::Press(Vec2 point) {
  Cancel();
  const HitList hits(world().stage.root());
  const HitList::Entry* hit = hits.At(point);
  // A press anywhere but on the focused field ends its editing, even a press that hits nothing.
  if (focus_ && (!hit || hit->control != focus_.get())) focus_->EndEditing();
  if (!hit || !hit->shown.interactive) return;
  touched_ = hit->node;
  held_ = hit->control;
  pressed_at_ = point;
  if (held_) held_->Press(Local(*held_, point));
}

void Input::Move(Vec2 point) {
  if (!touched_ || !touched_->activeInScene()) return;
  // The flag stays set until the finger is let go, so a scroll view has one chance to take over in
  // each press.
  if (!dragging_ && (point - pressed_at_).Length() > kSlip) {
    dragging_ = true;
    ScrollView* scroll = touched_->GetInParents<ScrollView>();
    if (scroll && scroll->interactable() && scroll != held_.get() && !(held_ && held_->KeepsDrag())) {
      if (held_) held_->Release(false);
      held_ = scroll;
      // It is pressed where the finger first landed, so the drag below also covers the distance
      // already slipped.
      scroll->Press(Local(*scroll, pressed_at_));
    }
  }
  if (held_) held_->Drag(Local(*held_, point));
}

void Input::Release(Vec2 point) {
  // The control is taken out first, or Cancel would release it without a tap before the real
  // answer is known.
  Control* control = std::exchange(held_, nullptr).get();
  Cancel();
  if (!control) return;
  const HitList hits(world().stage.root());
  const auto reaches = [&](Vec2 at) { return hits.At(at) && hits.At(at)->control == control; };
  // A button that has squashed or bobbed out from under a still finger is tapped all the same.
  const bool still = (point - pressed_at_).Length() <= kSlip;
  control->Release(reaches(point) || (still && reaches(control->node().ToCanvas()(control->HitBox().Centre()))));
}

void Input::Cancel() {
  if (Control* control = std::exchange(held_, nullptr).get()) control->Release(false);
  touched_ = nullptr;
  dragging_ = false;
}

void Input::Wheel(Vec2 point, float notches) {
  const HitList hits(world().stage.root());
  const HitList::Entry* hit = hits.At(point);
  ScrollView* scroll = hit && hit->shown.interactive ? hit->node->GetInParents<ScrollView>() : nullptr;
  if (scroll && scroll->interactable()) scroll->Wheel(notches);
}

void Input::Type(std::string_view text) {
  if (focus_) focus_->Type(text);
}

void Input::Focus(TextField* field) { focus_ = field; }

}  // namespace engine
