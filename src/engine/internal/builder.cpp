/*
 * Turns elements into nodes and components, or copies a tree that stands already. Build expands
 * the element, makes the nodes and components while queuing component fields in unbound_, then
 * reads those fields and last calls OnBound. Copy works in two passes: CopyTree makes the nodes
 * and records each original with its copy, then CopyFields uses that record to fill in the
 * components.
 */
#include "engine/internal/builder.h"

#include "engine/animator.h"
#include "engine/internal/clip.h"
#include "engine/internal/expander.h"
#include "engine/internal/world.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

/// An element that makes a node: the components that it comes with, and an attribute that it implies.
struct Widget {
  std::string_view tag;
  // Type names split by spaces, attached in this order. Each must be registered, as MakeWidget
  // looks them up with at().
  std::string_view components;
  std::string_view implied_name;
  std::string_view implied_value;
};

constexpr Widget kWidgets[] = {
    {"node", ""},
    {"scene", "", "size", "fill"},
    {"image", "Image"},
    {"text", "Text"},
    {"button", "Image Button"},
    {"toggle", "Image Toggle"},
    {"slider", "Image Slider"},
    {"scroll", "ScrollView", "crop", "true"},
    {"field", "Text TextField", "plain", "true"},
    {"row", "Layout"},
    {"column", "Layout", "columns", "1"},
    {"grid", "Layout", "columns", "2"},
    {"particles", "Particles"},
    {"veil", "Veil", "size", "fill"},
};

const Widget* WidgetFor(std::string_view tag) {
  const auto match = std::ranges::find(kWidgets, tag, &Widget::tag);
  return match == std::end(kWidgets) ? nullptr : match;
}

/// Adds what the styles that `holder` names say, wherever the element does not say it already. Later styles win.
void ApplyStyles(const Element& holder, Element& element, int depth = 0) {
  constexpr int kDeepestStyle = 16;
  const Attribute* found = holder.Find("style");
  if (!found) return;
  // A copy, because `holder` and `element` are the same object on the first call, and adding
  // attributes may move the one that was found.
  const Attribute styles = *found;
  std::vector<std::string_view> names = Split(styles.value);
  // The first style to add an attribute keeps it, so the list is walked backwards.
  std::ranges::reverse(names);
  for (std::string_view name : names) {
    const Element* style = world().library.Named("style", name);
    if (!style || depth > kDeepestStyle) {
      ReportProblem(styles.source, fmt::format("there is no style \"{}\", or it is built on itself", name));
      continue;
    }
    for (const Attribute& attribute : style->attributes) {
      if (attribute.name != "name" && !element.Find(attribute.name)) element.attributes.push_back(attribute);
    }
    // The style's own attributes are in place by now, so they win over those of the styles it
    // builds on.
    ApplyStyles(*style, element, depth + 1);
  }
}

bool IsClip(const Element& element) { return element.tag == "clip"; }

}  // namespace

Node& Builder::Build(const Element& element, Node& parent) {
  std::vector<Element> expanded = Expand(element);
  // Expansion can leave nothing, as when an "if" fails; the caller still gets a node.
  if (expanded.empty()) expanded.push_back({.tag = "node"});
  Builder builder;
  Node& node = builder.MakeNode(std::move(expanded.front()), parent);
  for (const auto& [component, fields] : builder.unbound_)
    component->schema().Read(fields, component, &component->node());
  // OnBound is held back while problems stand, since fields may not hold what was written.
  if (HasProblems()) return node;
  for (const Unbound& bound : builder.unbound_) bound.component->OnBound();
  return node;
}

Component& Builder::Attach(Node& node, const Schema& schema) {
  Component& component = *node.components_.emplace_back(schema.make());
  component.node_ = &node;
  component.schema_ = &schema;
  // The node keeps a direct pointer to its layout, which is set here for built and copied nodes
  // alike.
  if (&schema == &SchemaOf<Layout>()) node.layout_ = static_cast<Layout*>(&component);
  return component;
}

Node& Builder::MakeNode(Element element, Node& parent) {
  Node& node = parent.Adopt(std::make_unique<Node>());
  node.source_ = element.source;
  // Components that come with the tag are attached before those written as children.
  MakeWidget(element, node);
  for (Element& child : element.children) {
    const auto type = ComponentTypes().find(child.tag);
    if (WidgetFor(child.tag)) {
      MakeNode(std::move(child), node);
    } else if (type != ComponentTypes().end() && type->second->make) {
      MakeComponent(*type->second, std::move(child), node);
    } else {
      ReportProblem(child.source, fmt::format("<{}> is neither a kind of node nor a component", child.tag));
    }
  }
  return node;
}

/// Shares the element's attributes and clips out between the node and the components that its tag stands for.
void Builder::MakeWidget(Element& element, Node& node) {
  const Widget* widget = WidgetFor(element.tag);
  if (!widget) return ReportProblem(element.source, fmt::format("<{}> is not a kind of node", element.tag));
  // Styles go in before the implied attribute, so a style can replace it: one with columns="3"
  // makes a grid of 3, not 2.
  ApplyStyles(element, element);
  if (!widget->implied_name.empty() && !element.Find(widget->implied_name)) {
    element.attributes.push_back(
        {std::string(widget->implied_name), std::string(widget->implied_value), element.source});
  }

  std::vector<const Schema*> schemas;
  for (std::string_view type : Split(widget->components)) schemas.push_back(ComponentTypes().at(type));
  std::vector<Element> clips;
  for (Element& child : std::exchange(element.children, {}))
    (IsClip(child) ? clips : element.children).push_back(std::move(child));
  // The Animator goes last, which lets the clips be handed to shares.back() below.
  if (!clips.empty() || element.Find("clips")) schemas.push_back(&SchemaOf<Animator>());

  const Element blank{.tag = element.tag, .source = element.source};
  Element own = blank;
  std::vector<Element> shares(schemas.size(), blank);
  for (Attribute& attribute : element.attributes) {
    bool taken = attribute.name == "style";
    // Every component with a field of this name gets its own copy; only an attribute that none
    // takes goes to the node.
    for (std::size_t i = 0; i < schemas.size(); ++i) {
      if (!schemas[i]->FindField(attribute.name)) continue;
      shares[i].attributes.push_back(attribute);
      taken = true;
    }
    if (!taken) own.attributes.push_back(std::move(attribute));
  }
  if (!clips.empty()) shares.back().children = std::move(clips);

  SchemaOf<Node>().Read(own, &node, &node);
  // Only the size of the scale counts: a node mirrored with scale -2 and 1 gets a room of 2 by 1.
  node.room_ = {std::abs(node.scale_.x), std::abs(node.scale_.y)};
  for (std::size_t i = 0; i < schemas.size(); ++i) MakeComponent(*schemas[i], std::move(shares[i]), node);
}

void Builder::MakeComponent(const Schema& schema, Element element, Node& node) {
  Component& component = Attach(node, schema);
  if (&schema == &SchemaOf<Animator>()) {
    for (const Element& child : element.children) {
      if (IsClip(child)) static_cast<Animator&>(component).AddClip(ReadClip(child, Clock::kGame));
    }
    // The clips are used up here, so the later field reading sees only the other children.
    std::erase_if(element.children, IsClip);
  }
  unbound_.push_back({&component, std::move(element)});
}

Node& Builder::Copy(const Node& original, Node& parent) {
  Copies copies;
  std::unique_ptr<Node> copy = CopyTree(original, copies);
  // Fields wait until the map covers the whole tree, so references into the original can be led to
  // the copy.
  CopyFields(original, copies);
  return parent.Adopt(std::move(copy));
}

std::unique_ptr<Node> Builder::CopyTree(const Node& original, Copies& copies) {
  auto copy = std::make_unique<Node>();
  copies[&original] = copy.get();
  SchemaOf<Node>().Copy(&original, copy.get(), copies);
  copy->source_ = original.source_;
  copy->room_ = original.room_;
  for (const auto& component : original.components_) {
    copies[component.get()] = &Attach(*copy, component->schema());
  }
  for (const auto& child : original.children_) copy->Adopt(CopyTree(*child, copies));
  return copy;
}

void Builder::CopyFields(const Node& original, const Copies& copies) {
  for (const auto& component : original.components_) {
    // at() relies on CopyTree having visited this same tree.
    component->schema().Copy(component.get(), static_cast<Component*>(copies.at(component.get())), copies);
  }
  for (const auto& child : original.children_) CopyFields(*child, copies);
}

}  // namespace engine
