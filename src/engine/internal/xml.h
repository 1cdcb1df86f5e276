#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine {

/// A parsed XML file that can tell the line of each node. A malformed one is reported, and has no root.
class XmlFile {
 public:
  XmlFile(std::string_view text, std::string_view name);

  pugi::xml_node root() const { return document_.document_element(); }
  Source Where(pugi::xml_node node) const { return At(node.offset_debug()); }

 private:
  Source At(std::ptrdiff_t offset) const;

  pugi::xml_document document_;
  std::string_view name_;
  std::vector<std::ptrdiff_t> line_ends_;
};

}  // namespace engine
