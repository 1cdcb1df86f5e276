#pragma once

#include <vector>

#include "engine/schema.h"

namespace engine {

/// Makes nodes and components, from elements or from other nodes. What it makes is whole and bound, but has had no
/// callback: Stage::Refresh brings it to life.
class Builder {
 public:
  static Node& Build(const Element& element, Node& parent);
  static Node& Copy(const Node& original, Node& parent);

 private:
  struct Unbound {
    Component* component;
    Element element;
  };

  static Component& Attach(Node& node, const Schema& schema);
  static std::unique_ptr<Node> CopyTree(const Node& original, Copies& copies);
  static void CopyFields(const Node& original, const Copies& copies);

  Node& MakeNode(Element element, Node& parent);
  void MakeWidget(Element& element, Node& node);
  void MakeComponent(const Schema& schema, Element element, Node& node);

  /// Fields are bound once the whole tree stands, so that they can refer to any part of it.
  std::vector<Unbound> unbound_;
};

}  // namespace engine
