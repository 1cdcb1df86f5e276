/*
 * Parses XML text and turns byte offsets, of nodes or of a parse error, into lines for problem
 * reports.
 */
#include "engine/internal/xml.h"

#include <algorithm>
#include <set>
#include <string>

namespace engine {
namespace {

/// Sources point into these for the life of the process.
std::string_view Intern(std::string_view name) {
  static std::set<std::string> names;
  // A std::set never moves its elements, so earlier views stay valid as it grows.
  return *names.emplace(name).first;
}

}  // namespace

XmlFile::XmlFile(std::string_view text, std::string_view name) : name_(Intern(name)) {
  // Gathered before parsing, because reporting a parse error already needs them.
  for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) line_ends_.push_back(end);
  if (const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size()); !result) {
    ReportProblem(At(result.offset), result.description());
    document_.reset();
  }
}

Source XmlFile::At(std::ptrdiff_t offset) const {
  return {name_, static_cast<int>(std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin()) + 1};
}

}  // namespace engine
