/*
 * Finds levels by a linear scan over a vector of pairs, so iteration keeps the order in which ids
 * were added.
 */
#include "core/save/working_forms.h"

namespace zaffrin {

namespace {

auto Find(auto& levels, std::string_view id) {
  return std::ranges::find(levels, id, &std::pair<std::string, int>::first);
}

}  // namespace

bool UpgradeLevels::contains(std::string_view id) const { return Find(levels_, id) != levels_.end(); }

int UpgradeLevels::operator[](std::string_view id) const {
  const auto found = Find(levels_, id);
  return found == levels_.end() ? 0 : found->second;
}

// Adding another unknown id may reallocate the vector, so do not hold the returned reference
// across such a call.
int& UpgradeLevels::operator[](std::string_view id) {
  const auto found = Find(levels_, id);
  return found == levels_.end() ? levels_.emplace_back(id, 0).second : found->second;
}

}  // namespace zaffrin
