/*
 * Turns handler text from scene files into calls bound to components, and runs them. Parse splits
 * the text at semicolons and has Bind find the target, the method and whether the argument suits
 * it; only calls that pass all three are kept. The call operator then runs them in the order they
 * were written.
 */
#include "engine/handler.h"

#include "engine/internal/call_text.h"
#include "engine/schema.h"

namespace engine {
namespace {

Component* On(const Node& node, std::string_view type) {
  for (const auto& component : node.components()) {
    if (component->schema().IsA(type)) return component.get();
  }
  return nullptr;
}

// Looks at the node itself, then depth first through its children. `searched` is the one child
// already covered, so it is skipped.
Component* Within(const Node& node, std::string_view type, const Node* searched) {
  Component* match = On(node, type);
  for (int i = 0; !match && i < node.ChildCount(); ++i) {
    if (&node.Child(i) != searched) match = Within(node.Child(i), type, nullptr);
  }
  return match;
}

// The node and its ancestors come first; only then do subtrees count, widening by one ancestor at
// a time.
Component* Nearest(const Node& from, std::string_view type) {
  for (const Node* node = &from; node; node = node->parent()) {
    if (Component* match = On(*node, type)) return match;
  }
  for (const Node *node = &from, *searched = nullptr; node; searched = node, node = node->parent()) {
    if (Component* match = Within(*node, type, searched)) return match;
  }
  return nullptr;
}

/// Binds one call, or says what is wrong with it.
std::string Bind(std::string_view text, const Binding& binding, Handler::Call& call) {
  Node* from = binding.node;
  if (text.starts_with('#') || text.starts_with('.')) {
    const std::string_view reference = text.substr(0, text.find(' '));
    const std::vector<Node*> nodes = Lookup(reference, binding);
    if (nodes.empty()) return fmt::format("there is no node {}", reference);
    from = nodes.front();
    text = Trim(text.substr(reference.size()));
  }
  const std::size_t colons = text.find("::");
  if (!from || colons == text.npos) return "write it as Type::Method";
  const std::string_view type = text.substr(0, colons);
  const CallText method(text.substr(colons + 2));

  // The label is taken after the reference is cut off, so "#door Gate::Open" shows as
  // "Gate::Open".
  call = {.target = Nearest(*from, type), .argument = std::string(method.argument), .label = std::string(text)};
  if (!call.target) return fmt::format("there is no {} in the scene", type);
  call.method = call.target->schema().FindMethod(method.name);
  if (!call.method) return fmt::format("{} has no handler {}", type, method.name);
  return call.method->call(nullptr, method.argument) ? "" : "the argument does not suit the method";
}

}  // namespace

bool Parse(std::string_view text, Handler& value, const Binding& binding) {
  value.calls.clear();
  for (std::string_view one : Split(text, ";")) {
    Handler::Call call;
    if (const std::string fault = Bind(one, binding, call); !fault.empty()) {
      ReportProblem(binding.source, fmt::format("handler \"{}\": {}", one, fault));
    } else {
      value.calls.push_back(std::move(call));
    }
  }
  // Faulty calls are reported and left out, so the field itself counts as valid.
  return true;
}

// Without this, a copied handler would go on calling the original's components.
void Repoint(Handler& handler, const Copies& copies) {
  for (Handler::Call& call : handler.calls) Repoint(call.target, copies);
}

void Handler::operator()() const {
  for (const Call& call : calls) {
    if (Component* target = call.target.get()) call.method->call(target, call.argument);
  }
}

}  // namespace engine
