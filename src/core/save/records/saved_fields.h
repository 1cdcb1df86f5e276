#pragma once

#include <algorithm>
#include <string_view>

/// Lists a record's saved fields. Their names and order are the JSON that is stored and sent to the server, so a
/// field is never renamed or moved.
#define SAVED_FIELDS(...)                                  \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }   \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }

namespace zaffrin {

/// Calls `visit(name, field)` for each saved field of a record, in order.
template <class Record>
void ForEachField(Record& record, auto visit) {
  std::string_view names = Record::kFieldNames;
  const auto next_name = [&names] {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
  };
  record.VisitFields([&](auto&... fields) { (visit(next_name(), fields), ...); });
}

}  // namespace zaffrin
