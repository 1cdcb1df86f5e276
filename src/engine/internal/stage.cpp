/*
 * Keeps the node tree and takes its components through their lives: created when first active in
 * the scene, enabled and disabled as that changes, started once, updated each step and destroyed
 * at the end of one. Refresh works out what has changed, and Sync brings each component into line,
 * listing it for its start and its updates. EndStep changes the scene if asked, runs the starts
 * that are waiting and then destroys the doomed nodes.
 */
#include "engine/internal/stage.h"

#include "engine/internal/builder.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

void AppendComponents(const Node& node, std::vector<Component*>& components) {
  for (const auto& component : node.components()) components.push_back(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) AppendComponents(node.Child(i), components);
}

std::vector<Component*> ComponentsWithin(const Node& node) {
  std::vector<Component*> components;
  AppendComponents(node, components);
  return components;
}

}  // namespace

Stage::Stage() {
  // The root has no parent to take this flag from, and every flag below is worked out from it.
  root_.in_scene_ = true;
  root_.SetSize(kCanvas);
}

void Stage::Mark(Node& node, bool parent_in_scene, std::vector<Component*>& changed) {
  const bool in_scene = parent_in_scene && node.active_;
  // The flags further down follow from this one, so where it stays the same the walk can stop.
  if (node.in_scene_ == in_scene) return;
  node.in_scene_ = in_scene;
  for (const auto& component : node.components_) changed.push_back(component.get());
  for (const auto& child : node.children_) Mark(*child, in_scene, changed);
}

void Stage::Refresh(Node& node) {
  std::vector<Component*> changed;
  // All the flags are set before any callback runs, so each callback sees the tree in its new
  // state.
  Mark(node, node.parent_->in_scene_, changed);
  if (!changed.empty() && !node.in_scene_) world().scheduler.StopHiddenRoutines();
  for (Component* component : changed) Sync(*component);
}

// Callbacks may show and hide things in turn, so this works from the flags as they are now.
void Stage::Sync(Component& component) {
  if (component.activeInScene() && !std::exchange(component.created_, true)) component.OnCreate();
  // Asked again, because OnCreate may have hidden its own node.
  const bool live = component.activeInScene();
  // The flag changes before the callback runs, so a nested Sync does not repeat the same callback.
  if (std::exchange(component.live_, live) == live) return;
  if (!live) return component.OnDisable();
  if (!component.started_) starting_.push_back(&component);
  ListForUpdates(component);
  component.OnEnable();
}

void Stage::ListForUpdates(Component& component) {
  if (component.live_ && component.updating_ && !std::exchange(component.listed_, true))
    updating_.push_back(&component);
}

void Stage::RunStarts() {
  // The size is read afresh on each turn, so a component enabled by another's OnStart starts in
  // this same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].get();
    if (component && component->live_ && !std::exchange(component->started_, true)) component->OnStart();
  }
  starting_.clear();
}

void Stage::Update() {
  RunStarts();
  // Live entries are moved down over the dropped ones, and those added meanwhile lie beyond the
  // old count. If B drops out of A, B, C while D is added, the list becomes A, C, C, D, and
  // erasing the third leaves A, C, D.
  std::size_t kept = 0;
  const std::size_t count = updating_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updating_[i].get();
    if (!component) continue;
    component->listed_ = component->live_ && component->updating_;
    if (!component->listed_) continue;
    updating_[kept++] = updating_[i];
    // A component enabled earlier in this pass may be listed but not yet started, and it waits for
    // its OnStart.
    if (component->started_) component->OnUpdate();
  }
  updating_.erase(updating_.begin() + kept, updating_.begin() + count);
}

void Stage::EndStep() {
  if (next_scene_) ChangeScene();
  RunStarts();
  DestroyDoomed();
}

void Stage::DestroyDoomed() {
  // OnDestroy may doom further nodes, and they are destroyed in this same loop.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Node* node = doomed_[i].get();
    if (!node) continue;
    node->SetActive(false);
    for (Component* component : ComponentsWithin(*node)) {
      // A component that was never active had no OnCreate, so it gets no OnDestroy either.
      if (component->created_) component->OnDestroy();
    }
    for (Component* component : ComponentsWithin(*node)) world().scheduler.StopRoutines(*component, std::nullopt);
    // The stopped routines are freed while the nodes they may refer to still exist. Because this
    // shrinks lists that Scheduler::Step walks by a fixed count, it must not happen during that
    // walk.
    world().scheduler.Sweep();
    node->Detach();
  }
  doomed_.clear();
}

void Stage::ChangeScene() {
  // The request is cleared first, so one made by a callback during the change stands for the next
  // step. An unknown name leaves the current scene as it was.
  const std::string name = *std::exchange(next_scene_, std::nullopt);
  const Element* description = world().library.Named("scene", name);
  if (!description) return LogError("there is no scene named \"{}\"", name);

  if (scene_) {
    Broadcast([](Component& component) { component.OnSceneLeave(); });
    Doom(*scene_);
    DestroyDoomed();
  }
  Log("scene: {}", name);
  scene_name_ = name;
  world().time.scene_loaded = world().time.game;
  Node& scene = Builder::Build(*description, root_);
  scene_ = &scene;
  // Within a layer later nodes lie on top, so the persistent nodes cover the scene.
  scene.SetSiblingIndex(0);
  // A scene with a fault in it is never brought to life: its code could not rely on its fields.
  if (!HasProblems()) Refresh(scene);
}

void Stage::Clear() {
  // The scene goes first, so that it can still use the persistent managers as it does.
  doomed_ = root_.Children();
  DestroyDoomed();
}

template <class Callback>
void Stage::Broadcast(Callback callback) {
  // The components are gathered before any callback runs. One that comes alive during the
  // broadcast is passed over, and so is one that an earlier callback has hidden.
  std::vector<Component*> components = ComponentsWithin(root_);
  std::erase_if(components, [](const Component* component) { return !component->live_; });
  for (Component* component : components) {
    if (component->live_) callback(*component);
  }
}

void Stage::SendBackKey() {
  Broadcast([](Component& component) { component.OnBackKey(); });
}

void Stage::SendPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Stage::SendQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
