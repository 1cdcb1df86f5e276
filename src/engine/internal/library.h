#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace engine {

struct Clip;

/// The asset folders, and what their `<library>` files declare.
class Library {
 public:
  explicit Library(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  void ReadAll();
  void Add(Element root);

  const std::vector<std::filesystem::path>& folders() const { return folders_; }
  const std::vector<const Element*>& All(std::string_view tag) { return by_tag_[std::string(tag)]; }
  /// A scene, prefab, style or clip set.
  const Element* Named(std::string_view tag, std::string_view name) const;
  /// The clips of a clip set, read once.
  const std::vector<std::shared_ptr<const Clip>>& ClipsOf(const Element& set);

 private:
  std::vector<std::filesystem::path> folders_;
  std::vector<std::unique_ptr<Element>> roots_;
  std::map<std::string, std::vector<const Element*>> by_tag_;
  std::map<std::pair<std::string_view, std::string_view>, const Element*> by_name_;
  std::map<const Element*, std::vector<std::shared_ptr<const Clip>>> clip_sets_;
};

}  // namespace engine
