/*
 * Keeps the tree of nodes, finds nodes in it by path and works out where each one stands. A parent
 * owns its children, so a move is Detach followed by Adopt, after which SetParent has the stage
 * refresh the subtree. Transforms are not stored: ToCanvas multiplies ToParent up the tree at each
 * call, and ToParent starts from Origin, which may first make the parent's layout arrange its
 * children. Changes that affect that layout must therefore reach it through Resized.
 */
#include "engine/node.h"

#include "engine/internal/builder.h"
#include "engine/internal/world.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

// Searches breadth first, so a shallower match wins, and among equals the earlier one. The top
// node itself is not a candidate.
Node* Nearest(Node& top, std::string_view name) {
  std::vector<Node*> queue{&top};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Node& node = *queue[next];
    for (int i = 0; i < node.ChildCount(); ++i) {
      Node& child = node.Child(i);
      if (child.name() == name) return &child;
      if (child.ChildCount() > 0) queue.push_back(&child);
    }
  }
  return nullptr;
}

// Does not look below a match, so an empty prefix yields just the direct children.
void AppendStartingWith(Node& top, std::string_view prefix, std::vector<Node*>& matches) {
  for (int i = 0; i < top.ChildCount(); ++i) {
    Node& child = top.Child(i);
    if (child.name().starts_with(prefix)) {
      matches.push_back(&child);
    } else {
      AppendStartingWith(child, prefix, matches);
    }
  }
}

}  // namespace

ENGINE_DESCRIBE_RECORD(Node) {
  OPTIONAL(name_);
  OPTIONAL(active_);
  OPTIONAL(pos_);
  OPTIONAL(scale_);
  OPTIONAL(rotation_);
  OPTIONAL(size_);
  OPTIONAL(anchor_);
  OPTIONAL(pivot_);
  OPTIONAL(floating_);
  OPTIONAL(alpha_);
  OPTIONAL(tint_);
  OPTIONAL(grey_);
  OPTIONAL(layer_);
  OPTIONAL(crop_);
  OPTIONAL(blocks_);
}

// Defined here because the header only forward-declares Component, and deleting one needs the full
// type.
Node::~Node() = default;

std::string Node::Path() const {
  const std::string own = name_.empty() ? std::to_string(SiblingIndex()) : name_;
  // The root's own name is left out, and a nameless node goes by its sibling index.
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + own : own;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::vector<Node*> Node::FindAll(std::string_view path) {
  std::vector<Node*> found{this};
  for (std::string_view step : Split(path, "/")) {
    if (step == ".") continue;
    // Each step starts from all matches of the one before. A start without a match drops out, and
    // ".." from two siblings lists their parent twice.
    for (Node* from : std::exchange(found, {})) {
      if (step.ends_with('*')) {
        AppendStartingWith(*from, step.substr(0, step.size() - 1), found);
      } else if (Node* match = step == ".." ? from->parent_ : Nearest(*from, step)) {
        found.push_back(match);
      }
    }
  }
  return found;
}

Node* Node::Find(std::string_view path) {
  const std::vector<Node*> found = FindAll(path);
  return found.empty() ? nullptr : found.front();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // Must follow the line above, since Resized finds the layout through parent_.
  child->Resized();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // Tells the old parent's layout while parent_ still leads to it.
  Resized();
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keep_world) {
  if (parent.IsWithin(*this)) return LogError("{} cannot be put inside itself", Path());
  // The position and the old parent are read before Detach clears parent_.
  const Vec2 world_position = keep_world ? WorldPosition() : Vec2{};
  const Node& old_parent = *parent_;
  parent.Adopt(Detach());
  if (keep_world) {
    // The scale makes up for the difference between the parents: going from one drawn at scale 2
    // to one at scale 4 halves it. Rotation is not adjusted.
    const Affine change = parent.ToCanvas().Inverse() * old_parent.ToCanvas();
    SetWorldPosition(world_position);
    if (change.Determinant() != 0) SetScale(scale_ * Vec2{change.x.Length(), change.y.Length()});
  }
  world().stage.Refresh(*this);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get) - parent_->children_.begin();
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  parent.Adopt(Detach());
  auto& siblings = parent.children_;
  // Adopt has put the node last, and the rotation moves it into place: taking D to index 1 turns A
  // B C D into A D B C. The clamp sends an index out of range to the nearer end.
  std::rotate(siblings.begin() + std::clamp(index, 0, parent.ChildCount() - 1), siblings.end() - 1, siblings.end());
}

void Node::BringToFront() { SetSiblingIndex(parent_->ChildCount()); }

Node& Node::Copy(Node& parent) const {
  Node& copy = Builder::Copy(*this, parent);
  world().stage.Refresh(copy);
  return copy;
}

void Node::Persist() { SetParent(world().stage.root()); }

void Node::Destroy() { world().stage.Doom(*this); }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Resized();
  world().stage.Refresh(*this);
}

bool Node::Send(std::string_view handler, std::string_view argument) {
  bool handled = false;
  for (const auto& component : components_) {
    if (const Method* method = component->schema().FindMethod(handler))
      handled |= method->call(component.get(), argument);
  }
  return handled;
}

// Parents' poses count here, but the node's own pose does not.
Vec2 Node::WorldPosition() const { return parent_ ? parent_->ToCanvas()(Origin() + pos_) / kPixelsPerUnit : Vec2{}; }

void Node::SetWorldPosition(Vec2 position) {
  pos_ = parent_->ToCanvas().Inverse()(position * kPixelsPerUnit) - Origin();
}

Vec2 Node::Origin() const {
  if (parent_ && parent_->layout_ && !floating_) {
    // place_ is current only after the layout has arranged.
    parent_->layout_->Arrange();
    return place_;
  }
  if (anchor_ == Vec2{}) return {};
  return Frame().At(anchor_ + Vec2{0.5f, 0.5f});
}

// Passes over ancestors without a size, such as mere groups. Box may ask for a Frame in turn, but
// always from higher up, so this ends.
Rect Node::Frame() const {
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    if (const Rect box = ancestor->Box(); box.Size() != Vec2{}) return box;
  }
  return {};
}

Vec2 Node::GivenSize() const {
  const Vec2 pixels{size_.width.pixels, size_.height.pixels}, share{size_.width.share, size_.height.share};
  // A share of 0.5 plus 20 pixels in a frame 400 wide gives 220.
  return share == Vec2{} ? pixels : pixels + Frame().Size() * share;
}

Vec2 Node::Size() const {
  const auto& [width, height] = size_;
  const Vec2 size = GivenSize();
  if (!width.automatic && !height.automatic) return size;
  for (const auto& component : components_) {
    // The first component with a natural size decides, and only for the automatic sides.
    if (const std::optional<Vec2> natural = component->NaturalSize()) {
      return {width.automatic ? natural->x : size.x, height.automatic ? natural->y : size.y};
    }
  }
  return size;
}

void Node::SetSize(Vec2 size) {
  // Fixes both sides in pixels, giving up any share or automatic size.
  size_ = {{false, size.x}, {false, size.y}};
  if (layout_) layout_->Invalidate();
  Resized();
}

Rect Node::Box() const {
  const Vec2 size = Size();
  // A pivot at the bottom left, (-0.5, -0.5), with size 100 by 40 centres the box on (50, 20), so
  // it extends up and right from the origin.
  return Rect::Around(-pivot_ * size, size);
}

Affine Node::ToParent() const {
  return Affine::Of(Origin() + pos_ + pose_.offset, rotation_ + pose_.rotation, scale_ * pose_.scale * pose_.squash);
}

Affine Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

Affine Node::ToCanvasAtRest() const {
  const Affine own = Affine::Of(Origin() + pos_, rotation_, scale_);
  return parent_ ? parent_->ToCanvasAtRest() * own : own;
}

void Node::Resized() {
  if (parent_ && parent_->layout_) parent_->layout_->Invalidate();
}

void Node::CancelTweens() { world().scheduler.CancelTweens(*this); }

}  // namespace engine
