#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

class Component;
class Layout;
class Schema;

/// One side of a node: pixels plus a share of the frame it stands in, or, when automatic, whatever its content needs.
struct Length {
  bool automatic = true;
  float pixels = 0;
  float share = 0;
};

struct Extent {
  Length width;
  Length height;
};

/// A point of a rectangle, from (-0.5, -0.5) at its bottom left to (0.5, 0.5) at its top right.
struct Anchor : Vec2 {};

struct Scale : Vec2 {};

/// What clips and a pressed button lay over a node's own placement, so that they never fight with layout or code.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  Color tint;
  bool visible = true;
  float squash = 1;
};

/// A named place in the scene's tree that carries components. Sibling order is draw order and layout order.
class Node final : public Object {
 public:
  ~Node() override;
  static void Describe(Schema& schema);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the scene down to this node, joined by "/".
  std::string Path() const;
  Source source() const { return source_; }

  // The tree.
  Node* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  std::vector<Ref<Node>> Children() const;
  /// The nodes below this one at `path`: each name is looked for at any depth, nearest first. "*" is every child, and
  /// "slot*" every node whose name starts so.
  std::vector<Node*> FindAll(std::string_view path);
  Node* Find(std::string_view path);
  bool IsWithin(const Node& ancestor) const;
  /// Makes this the last child of `parent`. It keeps its local placement, or with `keep_world` its place on screen.
  void SetParent(Node& parent, bool keep_world = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Copies this subtree below `parent`; references within it point at the copies.
  Node& Copy(Node& parent) const;
  /// Moves this node out of its scene, so that it lives through scene changes.
  void Persist();
  /// Destroys this subtree at the end of the step.
  void Destroy();

  // The active flag.
  bool activeSelf() const { return active_; }
  bool activeInScene() const { return in_scene_; }
  void SetActive(bool active);

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* Get() const;
  /// Looks on this node first. Hidden nodes count.
  template <class T>
  T* GetInParents() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  /// Runs the handler of that name on each component here that has one; false when none has.
  bool Send(std::string_view handler, std::string_view argument = {});

  // Placement. Local positions and sizes are canvas pixels; world positions are units.
  Vec2 position() const { return pos_; }
  void SetPosition(Vec2 position) { pos_ = position; }
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  /// A negative x mirrors.
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = {scale}; }
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// Degrees, anticlockwise.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec2 Size() const;
  /// The size without the content's say: an automatic side is 0.
  Vec2 GivenSize() const;
  void SetSize(Vec2 size);
  const Extent& extent() const { return size_; }
  /// The node's rectangle around its own origin.
  Rect Box() const;
  Affine ToParent() const;
  /// From this node's pixels to the canvas's.
  Affine ToCanvas() const;
  /// The same, as the node stands when no clip moves it or its parents.
  Affine ToCanvasAtRest() const;
  /// Tells the row, column or grid that holds this node that its size has changed.
  void Resized();

  // Looks, which the whole subtree inherits.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool grey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }
  /// A subtree with a higher layer is drawn, and tapped, above all of a lower one, wherever it is in the tree.
  std::optional<int> layer() const { return layer_; }
  void SetLayer(std::optional<int> layer) { layer_ = layer; }
  bool crops() const { return crop_; }
  Pose& pose() { return pose_; }
  const Pose& pose() const { return pose_; }

  // Input.
  /// Whether the node's box swallows taps even without a button.
  bool blocks() const { return blocks_; }
  void SetBlocks(bool blocks) { blocks_ = blocks; }
  /// While false, the controls in this subtree swallow taps and do nothing.
  bool interactive() const { return interactive_; }
  void SetInteractive(bool interactive) { interactive_ = interactive; }

  /// Ends this node's tweens without completing them. Its children's go on.
  void CancelTweens();

 private:
  friend class Builder;
  friend class Layout;
  friend class Stage;
  using Self = Node;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Vec2 Origin() const;
  Rect Frame() const;

  std::string name_;
  Source source_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool in_scene_ = false;

  Vec2 pos_;
  Scale scale_{{1, 1}};
  float rotation_ = 0;
  Extent size_;
  Anchor anchor_;
  Anchor pivot_;
  bool floating_ = false;
  Layout* layout_ = nullptr;  // this node's own component, when it arranges its children
  Vec2 room_{1, 1};           // the scale that the file gave, which is what layouts leave room for
  Vec2 place_;                // where the parent's layout has put this node

  float alpha_ = 1;
  Color tint_;
  bool grey_ = false;
  std::optional<int> layer_;
  bool crop_ = false;
  bool blocks_ = false;
  bool interactive_ = true;
  Pose pose_;
};

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParents() const {
  T* match = Get<T>();
  return match || !parent_ ? match : parent_->GetInParents<T>();
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
  std::vector<T*> matches;
  if (T* own = Get<T>()) matches.push_back(own);
  for (const auto& child : children_) {
    for (T* match : child->GetAllInChildren<T>()) matches.push_back(match);
  }
  return matches;
}

}  // namespace engine
