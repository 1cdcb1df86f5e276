/*
 * Rewrites elements into plain ones by resolving conditions, repeats, prefabs and slots.
 * ExpandInto is the centre: it drops an element whose condition fails, fills in variables, and
 * hands special tags to ExpandRepeat, ExpandSlot or ExpandUse. A Scope carries the variables down,
 * along with the content that slots take from. Results are appended to `out`, so one element may
 * yield none, one or several.
 */
#include "engine/internal/expander.h"

#include "engine/internal/template_text.h"
#include "engine/internal/world.h"
#include "engine/schema.h"

namespace engine {
namespace {

constexpr int kDeepestPrefab = 32;

/// What a prefab's body is expanded with.
struct Scope {
  Variables variables;
  /// The nodes written inside the `<use>`. Slots take theirs out.
  std::vector<Element>* content = nullptr;
  int depth = 0;
};

void ExpandInto(const Element& element, const Scope& scope, std::vector<Element>& out);

// Whatever is not empty, "false" or "0" counts as true, even "no".
bool IsTrue(std::string_view value) { return !value.empty() && value != "false" && value != "0"; }

bool IsComponent(const Element& element) { return ComponentTypes().contains(element.tag); }

void Erase(Element& element, std::string_view attribute) {
  std::erase_if(element.attributes, [&](const Attribute& own) { return own.name == attribute; });
}

void ExpandChildren(const Element& element, const Scope& scope, std::vector<Element>& out) {
  for (const Element& child : element.children) ExpandInto(child, scope, out);
}

/// Lays `changes` over `target`: its attributes win, and its children are added or, if components, merged.
void Merge(Element& target, Element changes) {
  for (Attribute& attribute : changes.attributes) {
    // An empty value means not given, so the target keeps its own.
    if (attribute.value.empty()) continue;
    Erase(target, attribute.name);
    target.attributes.push_back(std::move(attribute));
  }
  // Only children that the target started with are merged into, so two components of one type in
  // `changes` stay apart. The end is found anew on each round because push_back may move the
  // vector.
  const std::size_t own_children = target.children.size();
  for (Element& child : changes.children) {
    const auto own_end = target.children.begin() + own_children;
    const auto same = std::ranges::find(target.children.begin(), own_end, child.tag, &Element::tag);
    if (same != own_end && IsComponent(child)) {
      Merge(*same, std::move(child));
    } else {
      target.children.push_back(std::move(child));
    }
  }
}

Element* FindNode(Element& top, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  std::vector<Element*> queue{&top};
  // Breadth first, so the nearest node of that name wins. For "door/handle" it finds "door", then
  // looks for "handle" from there, without trying another "door".
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Element& element = *queue[next];
    if (element["name"] == name) return name == path ? &element : FindNode(element, path.substr(name.size() + 1));
    for (Element& child : element.children) {
      if (child.tag != "clip" && !IsComponent(child)) queue.push_back(&child);
    }
  }
  return nullptr;
}

void ApplySet(Element& root, Element set) {
  Element* target = FindNode(root, set["node"]);
  if (!target) return ReportProblem(set.source, fmt::format("the prefab has no node \"{}\"", set["node"]));
  Erase(set, "node");
  Merge(*target, std::move(set));
}

void ExpandUse(Element use, const Scope& outer, std::vector<Element>& out) {
  const Element* prefab = world().library.Named("prefab", use["prefab"]);
  if (!prefab) return ReportProblem(use.source, fmt::format("there is no prefab \"{}\"", use["prefab"]));
  if (outer.depth > kDeepestPrefab) return ReportProblem(use.source, "the prefab uses itself");
  Erase(use, "prefab");

  std::vector<Element> content, sets;
  for (Element& child : std::exchange(use.children, {})) {
    // Clips and components stay with the use and go to the prefab's top node; other nodes are
    // content for slots.
    auto& group = child.tag == "set" ? sets : child.tag == "clip" || IsComponent(child) ? use.children : content;
    group.push_back(std::move(child));
  }
  // The variables start empty, so a prefab sees its own parameters and not those around the use.
  Scope scope{.content = &content, .depth = outer.depth + 1};
  for (const auto& [name, fallback, source] : prefab->attributes) {
    if (name == "name") continue;
    const Attribute* given = use.Find(name);
    // Parameters are settled in order, so a default can use those before it.
    scope.variables[name] = given ? given->value : Substitute(fallback, scope.variables, source);
    Erase(use, name);
  }

  std::vector<Element> body;
  ExpandChildren(*prefab, scope, body);
  if (body.size() != 1) return ReportProblem(prefab->source, "a prefab holds exactly one node");
  for (Element& unplaced : content) {
    if (unplaced.Find("slot")) ReportProblem(unplaced.source, fmt::format("there is no slot \"{}\"", unplaced["slot"]));
    use.children.push_back(std::move(unplaced));
  }
  // Comes before the sets, so these can reach nodes just added and have the last word.
  Merge(body.front(), std::move(use));
  for (Element& set : sets) ApplySet(body.front(), std::move(set));
  out.push_back(std::move(body.front()));
}

void ExpandSlot(const Element& slot, const Scope& scope, std::vector<Element>& out) {
  if (!scope.content) return ReportProblem(slot.source, "<slot> belongs in a prefab");
  // Content that a slot takes is gone for later slots; the rest is put back.
  for (Element& element : std::exchange(*scope.content, {})) {
    if (element["slot"] != slot["name"]) {
      scope.content->push_back(std::move(element));
      continue;
    }
    // A slot may itself be headed for a slot of the prefab around it.
    Erase(element, "slot");
    if (const Attribute* onward = slot.Find("slot")) element.attributes.push_back(*onward);
    out.push_back(std::move(element));
  }
}

// `repeat` has its variables filled in, while `body` is the raw element, whose children are filled
// in anew on each pass. `scope` is a copy, so the loop variables end with the loop.
void ExpandRepeat(const Element& repeat, const Element& body, Scope scope, std::vector<Element>& out) {
  const std::vector<std::string_view> entries = SplitList(repeat["each"]);
  int count = entries.size();
  if (!repeat.Find("each") && !Parse(repeat["count"], count)) {
    return ReportProblem(repeat.source, "<repeat> needs a whole \"count\" or an \"each\"");
  }
  for (int i = 0; i < count; ++i) {
    // With as="c" and the entries red and blue, the second pass has i=1, n=2 and c=blue.
    scope.variables["i"] = std::to_string(i);
    scope.variables["n"] = std::to_string(i + 1);
    scope.variables[std::string(repeat["as"])] = entries.empty() ? std::to_string(i) : std::string(entries[i]);
    ExpandChildren(body, scope, out);
  }
}

void ExpandInto(const Element& element, const Scope& scope, std::vector<Element>& out) {
  for (const auto& [name, value, source] : element.attributes) {
    // Drops the element when an "if" is false or an "unless" is true; with both, both must let it
    // through.
    if ((name == "if" || name == "unless") && IsTrue(Substitute(value, scope.variables, source)) != (name == "if"))
      return;
  }
  Element expanded{.tag = element.tag, .text = element.text, .source = element.source};
  expanded.attributes.reserve(element.attributes.size());
  for (const auto& [name, value, source] : element.attributes) {
    if (name != "if" && name != "unless")
      expanded.attributes.push_back({name, Substitute(value, scope.variables, source), source});
  }
  if (element.tag == "repeat") return ExpandRepeat(expanded, element, scope, out);
  if (element.tag == "slot") return ExpandSlot(expanded, scope, out);
  // A use's content is expanded here, with the variables of the place where it is written.
  ExpandChildren(element, scope, expanded.children);
  if (element.tag == "use") return ExpandUse(std::move(expanded), scope, out);
  // Not done for a use, where an empty value can still replace a parameter's default.
  std::erase_if(expanded.attributes, [](const Attribute& attribute) { return attribute.value.empty(); });
  out.push_back(std::move(expanded));
}

}  // namespace

std::vector<Element> Expand(const Element& element) {
  std::vector<Element> expanded;
  ExpandInto(element, {}, expanded);
  return expanded;
}

}  // namespace engine
