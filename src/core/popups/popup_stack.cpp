/*
 * Keeps the open popups in order, decides what the back button does, and lets closing popups play
 * a clip before they are hidden. `entries_` is the stack, newest last; `closing_` holds popups
 * that have left it but are still visible. Opening adds an entry and shows the node, closing moves
 * the node to `closing_`, and OnUpdate hides it when its time is up. It also drops entries whose
 * popups were hidden by other code.
 */
#include "core/popups/popup_stack.h"

#include "core/audio/audio_controller.h"
#include "core/scenes/loading_control.h"
#include "core/tutorial/tutorial_control.h"

namespace zaffrin {
namespace {

constexpr char kHideClip[] = "popuphide";
constexpr char kCloseButton[] = "close";
constexpr double kHideSeconds = 0.6;

}  // namespace

ENGINE_DESCRIBE(PopupStack) {
  OPTIONAL(clock_);
  HANDLER(Show);
  HANDLER(CloseTop);
  HANDLER(Back);
}

void PopupStack::Open(engine::Node& popup, engine::Action back) {
  AudioController::instance->ClickButton();
  Add(popup, std::move(back), true);
}

void PopupStack::Show(std::string name) {
  if (engine::Node* popup = engine::SceneRoot().Find(name)) return Open(*popup);
  engine::ReportProblem(node().source(), "there is no popup named " + name);
}

// Unlike Open, this plays no click and marks the entry as not opened, so CloseTop passes over it
// and Back does nothing for it unless it has an action.
void PopupStack::Push(engine::Node& popup, engine::Action back) { Add(popup, std::move(back), false); }

// Adds an entry without a node. A name already on the stack is ignored, and the earlier action
// stays.
void PopupStack::Push(std::string name, engine::Action back) {
  if (std::ranges::count(entries_, name, &Entry::name) == 0) entries_.push_back({std::move(name), {}, std::move(back)});
}

void PopupStack::Add(engine::Node& popup, engine::Action back, bool opened) {
  // A popup that is already open keeps its place and its first back action.
  if (IsOpen(popup)) return;
  Drop(popup);
  // Showing it afresh restarts its clip and lets its components fill it in again.
  if (CancelClosing(popup)) popup.SetActive(false);
  // The entry comes first, because a popup may open another as it appears.
  RaiseOverOpenSiblings(popup);
  entries_.push_back({popup.name(), &popup, std::move(back), opened});
  popup.SetActive(true);
}

void PopupStack::RaiseOverOpenSiblings(engine::Node& popup) const {
  // The top of the stack is drawn over the open popups beside it, whatever their order in the scene. What the scene
  // lays over its popups, such as a badge beside one, stays over them.
  const engine::Node* parent = popup.parent();
  if (!parent) return;
  int highest = -1;
  for (const Entry& entry : entries_) {
    if (!entry.popup || !*entry.popup || (*entry.popup)->parent() != parent) continue;
    if ((*entry.popup)->activeSelf()) highest = std::max(highest, (*entry.popup)->SiblingIndex());
  }
  // A popup at index 2 with an open sibling at 4 moves to 4, just over that sibling, while a badge
  // at 5 stays on top. With no open sibling, `highest` stays -1 and nothing moves.
  if (highest > popup.SiblingIndex()) popup.SetSiblingIndex(highest);
}

void PopupStack::Close(engine::Node& popup) {
  // A popup already on its way out still loses any entry, but does not sound or start its clip
  // again.
  const bool leaving = std::ranges::count(closing_, engine::Ref<engine::Node>(&popup), &Closing::popup) > 0;
  Drop(popup);
  if (leaving || !popup.activeSelf()) return;
  AudioController::instance->BackButton();
  auto* animator = popup.Get<engine::Animator>();
  if (!animator || !animator->Has(kHideClip)) return popup.SetActive(false);
  // Its buttons must not work while it fades. CancelClosing makes it interactive again.
  popup.SetInteractive(false);
  closing_.push_back({&popup, engine::Now(clock_) + kHideSeconds});
  animator->Play(kHideClip);
}

void PopupStack::CloseTop() {
  for (const Entry& entry : entries_ | std::views::reverse) {
    if (entry.opened && entry.Showing()) return Close(**entry.popup);
  }
}

void PopupStack::Drop(engine::Node& popup) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.Holds(popup); });
}

// Removes only entries without a node; a real popup of the same name stays.
void PopupStack::Drop(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& entry) { return !entry.popup && entry.name == name; });
}

// True if the popup was still waiting to be hidden. Callers use this to tell whether hiding it is
// still their job.
bool PopupStack::CancelClosing(engine::Node& popup) {
  popup.SetInteractive(true);
  return std::erase_if(closing_, [&](const Closing& closing) { return closing.popup.get() == &popup; }) > 0;
}

// A popup playing its hide clip is active but has no entry, so it counts as closed and can be
// opened again.
bool PopupStack::IsOpen(const engine::Node& popup) const {
  return popup.activeSelf() && std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.Holds(popup); });
}

// Points into `entries_`, so the result must not be used after the stack changes.
const PopupStack::Entry* PopupStack::Top() const {
  const auto top = std::find_if(entries_.rbegin(), entries_.rend(), std::mem_fn(&Entry::Showing));
  return top == entries_.rend() ? nullptr : &*top;
}

std::vector<std::string> PopupStack::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) {
    if (entry.Showing()) names.push_back(entry.name);
  }
  return names;
}

void PopupStack::Back() {
  if (LoadingControl::IsShowing() || TutorialControl::IsShowing()) return;
  const Entry* top = Top();
  // A copy, because the action usually takes its own entry away.
  if (const engine::Action back = top ? top->back : when_empty_) return back();
  if (top && top->opened) PressClose(**top->popup);
}

void PopupStack::PressClose(engine::Node& popup) {
  for (engine::Node* candidate : popup.FindAll(kCloseButton)) {
    const auto* button = candidate->Get<engine::Button>();
    if (!button || !button->activeInScene()) continue;
    // A visible close button that is disabled blocks Back: the popup stays open. Close is the
    // fallback only when no such button is visible.
    if (button->interactable()) (*button->Handlers().front())();
    return;
  }
  Close(popup);
}

void PopupStack::OnUpdate() {
  const auto hidden = [](engine::Ref<engine::Node> popup) { return !popup || !popup->activeSelf(); };
  // Entries without a node are kept here; they stay until dropped by name.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.popup && hidden(*entry.popup); });
  // A copy, because hiding one popup may open or close others.
  for (const Closing& closing : std::vector(closing_)) {
    if (!closing.popup || (!hidden(closing.popup) && engine::Now(clock_) < closing.due)) continue;
    // An earlier turn of this loop may have reopened the popup. It is then no longer in
    // `closing_`, so it stays visible.
    if (CancelClosing(*closing.popup)) closing.popup->SetActive(false);
  }
}

}  // namespace zaffrin
