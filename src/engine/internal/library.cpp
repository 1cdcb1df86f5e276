#include "engine/internal/library.h"

#include "engine/internal/clip.h"

namespace engine {
namespace {

bool IsNamed(std::string_view tag) { return tag == "scene" || tag == "prefab" || tag == "style" || tag == "clips"; }

}  // namespace

void Library::ReadAll() {
  for (const std::string& path : ListAssets("", ".xml")) {
    // The big tables of texts and levels are no libraries, and are not worth parsing to find that out.
    const std::string text = ReadAsset(path).value_or("");
    if (text.find("<library") == std::string::npos) continue;
    if (std::optional<Element> root = ParseXml(text, "assets/" + path)) Add(std::move(*root));
  }
  // Read now, a clip set that nothing plays yet still has its faults found at launch.
  for (const Element* set : by_tag_["clips"]) ClipsOf(*set);
}

void Library::Add(Element root) {
  if (root.tag != "library") return;
  for (const Element& declaration : roots_.emplace_back(std::make_unique<Element>(std::move(root)))->children) {
    by_tag_[declaration.tag].push_back(&declaration);
    if (!IsNamed(declaration.tag)) continue;
    const std::string_view name = declaration["name"];
    const auto [entry, is_new] = by_name_.emplace(std::pair(std::string_view(declaration.tag), name), &declaration);
    if (name.empty()) {
      ReportProblem(declaration.source, fmt::format("<{}> needs a name", declaration.tag));
    } else if (!is_new) {
      const Source first = entry->second->source;
      ReportProblem(declaration.source, fmt::format("{} \"{}\" is already declared at {}:{}", declaration.tag, name,
                                                    first.file, first.line));
    }
  }
}

const Element* Library::Named(std::string_view tag, std::string_view name) const {
  const auto entry = by_name_.find({tag, name});
  return entry == by_name_.end() ? nullptr : entry->second;
}

const std::vector<std::shared_ptr<const Clip>>& Library::ClipsOf(const Element& set) {
  const auto [entry, is_new] = clip_sets_.try_emplace(&set);
  if (is_new) entry->second = ReadClipSet(set);
  return entry->second;
}

}  // namespace engine
