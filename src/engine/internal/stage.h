#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

/// The whole tree (the current scene, then the persistent nodes) and the life of the components in it. Nothing is
/// freed before the end of a step, so lists of raw pointers are safe within a call.
class Stage {
 public:
  Stage();

  Node& root() { return root_; }
  Node* scene() const { return scene_.get(); }
  const std::string& sceneName() const { return scene_name_; }
  void RequestScene(std::string_view name) { next_scene_ = name; }
  bool loading() const { return next_scene_.has_value(); }

  /// Brings a subtree's "active in the scene" flags up to date, and runs the callbacks of what has changed.
  void Refresh(Node& node);
  void Sync(Component& component);
  void ListForUpdates(Component& component);
  void Doom(Node& node) { doomed_.push_back(&node); }

  void Update();
  /// Destroys what is doomed, and changes the scene if that was asked for.
  void EndStep();
  void Clear();

  void SendBackKey();
  void SendPause(bool paused);
  void SendQuit();

 private:
  template <class Callback>
  void Broadcast(Callback callback);
  void Mark(Node& node, bool parent_in_scene, std::vector<Component*>& changed);
  void RunStarts();
  void DestroyDoomed();
  void ChangeScene();

  Node root_;
  Ref<Node> scene_;
  std::string scene_name_;
  std::optional<std::string> next_scene_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Node>> doomed_;
};

}  // namespace engine
