/*
 * Looks up pictures, sounds and library declarations in the world, and reads files from its asset
 * folders. Reading tries the folders in order, so a file in an earlier folder hides one of the
 * same path in a later one. ReadXml builds on that and turns the text into a tree of Elements,
 * which hold their own copies of names, values and text.
 */
#include "engine/assets.h"

#include <fstream>
#include <set>

#include "engine/internal/world.h"
#include "engine/internal/xml.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Element ToElement(pugi::xml_node node, const XmlFile& file) {
  Element element{.tag = node.name(), .source = file.Where(node)};
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (element.Find(attribute.name())) {
      // Both are kept, and Find returns the first.
      ReportProblem(element.source, fmt::format("\"{}\" is given twice", attribute.name()));
    }
    element.attributes.push_back({attribute.name(), attribute.value(), element.source});
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(ToElement(child, file));
    } else {
      // Text on both sides of a child element ends up joined in one string.
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

bool Exists(const Sprite& sprite) { return world().art.Find(sprite.name) != nullptr; }

bool InMalformedSheet(const Sprite& sprite) { return world().art.InMalformedSheet(sprite.name); }

bool AddPhoto(const Sprite& sprite, std::string_view bytes) { return world().art.AddPhoto(sprite.name, bytes); }

bool Exists(const SoundClip& clip) { return world().mixer.Has(clip.name); }

const Attribute* Element::Find(std::string_view name) const {
  const auto match = std::ranges::find(attributes, name, &Attribute::name);
  return match == attributes.end() ? nullptr : &*match;
}

std::string_view Element::operator[](std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

const std::vector<const Element*>& Declarations(std::string_view tag) { return world().library.All(tag); }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  // The set sorts the paths and lists one found in several folders once.
  std::set<std::string> paths;
  for (const fs::path& root : world().library.folders()) {
    std::error_code missing;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception, so a root may lack it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.path().native().ends_with(extension) && entry.is_regular_file()) {
        paths.insert(entry.path().lexically_relative(root));
      }
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadAsset(std::string_view path) {
  for (const fs::path& root : world().library.folders()) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(root / path, missing);
    // A file that cannot be sized or read in full here sends the search to the next folder.
    if (missing) continue;
    std::string text(size, '\0');
    if (std::ifstream(root / path, std::ios::binary).read(text.data(), size)) return text;
  }
  return {};
}

std::optional<Element> ReadXml(std::string_view path) {
  const std::optional<std::string> text = ReadAsset(path);
  return text ? ParseXml(*text, fmt::format("assets/{}", path)) : std::nullopt;
}

std::optional<Element> ParseXml(std::string_view text, std::string_view file) {
  const XmlFile xml(text, file);
  if (!xml.root()) return {};
  return ToElement(xml.root(), xml);
}

}  // namespace engine
