#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/log.h"

namespace engine {

/// A picture's name, such as "ui/icons/key"; empty for none. As a field it is checked when the scene loads.
struct Sprite {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite&) const = default;
};

bool Exists(const Sprite& sprite);
/// Whether the sprite's sheet is a malformed file, whose fault has been reported once already.
bool InMalformedSheet(const Sprite& sprite);
/// Makes JPEG or PNG bytes showable as `sprite` for the rest of the run; false when they are no picture.
bool AddPhoto(const Sprite& sprite, std::string_view bytes);

/// A sound's name, such as "click" or "music/title"; empty for none.
struct SoundClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
};

bool Exists(const SoundClip& clip);

struct Attribute {
  std::string name;
  std::string value;
  Source source;
};

/// An XML element, with the line it came from.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  /// The character data directly inside it.
  std::string text;
  Source source;

  const Attribute* Find(std::string_view name) const;
  /// An attribute's value, or nothing.
  std::string_view operator[](std::string_view name) const;
};

/// The elements with this tag directly inside the `<library>` root of any XML file of the assets, in file-name order.
const std::vector<const Element*>& Declarations(std::string_view tag);
/// The files below a folder of the assets that end in `extension`, as sorted paths from the assets' root.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);
std::optional<std::string> ReadAsset(std::string_view path);
/// The root of an XML asset. A missing file gives nothing; a malformed one is also reported as a problem.
std::optional<Element> ReadXml(std::string_view path);
std::optional<Element> ParseXml(std::string_view text, std::string_view file);

}  // namespace engine
