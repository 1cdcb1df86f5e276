#pragma once

#include <string_view>
#include <vector>

#include "engine/values.h"

namespace zaffrin {

/// Reads the attributes of one element of a designer's table. Whatever is missing or unreadable is reported with its
/// file and line, and so, at the end, is any attribute that nobody asked for.
class TableRow {
 public:
  explicit TableRow(const engine::Element& element) : element_(element) {}
  TableRow(const TableRow&) = delete;
  ~TableRow();

  template <class T>
  T Optional(std::string_view name, T value = {}) {
    asked_.push_back(name);
    const std::string_view text = element_[name];
    using engine::Parse;
    if (!text.empty() && !Parse(text, value)) Complain(name, "cannot be read");
    return value;
  }

  template <class T>
  T Required(std::string_view name) {
    if (element_[name].empty()) Complain(name, "is missing");
    return Optional<T>(name);
  }

  /// Always `count` values: a list of another length is reported, and an absent one is zeros.
  template <class T>
  std::vector<T> List(std::string_view name, int count) {
    auto values = Optional<std::vector<T>>(name);
    if (!values.empty() && std::ssize(values) != count) Complain(name, fmt::format("needs {} values", count));
    values.resize(count);
    return values;
  }

  engine::Sprite Picture(std::string_view name) { return {Required<std::string>(name)}; }
  void Complain(std::string_view name, std::string_view what) const;

 private:
  const engine::Element& element_;
  std::vector<std::string_view> asked_;
};

}  // namespace zaffrin
