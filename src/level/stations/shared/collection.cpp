/*
 * Works out which dish a set of gathered ingredients makes, and whether that dish may be built.
 * `With` only computes an id; the caller records the ingredient with `Add` once it accepts the
 * dish.
 */
#include "level/stations/shared/collection.h"

#include "level/stations/dish/dish_id.h"

namespace zaffrin {

std::optional<std::string> Collection::With(const std::string& id, const std::string& current,
                                            const std::vector<std::string>& order) const {
  if (current.find(id) != std::string::npos || std::ranges::count(order, id) == 0) return std::nullopt;
  std::vector<std::string> parts;
  // Walking `order` rather than the chosen set fixes the sequence: with C chosen from A, B, C,
  // adding A gives A, C.
  std::ranges::copy_if(order, std::back_inserter(parts),
                       [&](const std::string& entry) { return entry == id || chosen_.contains(entry); });
  return JoinParts(parts);
}

bool IsBuildable(const std::string& dish, const std::vector<std::string>& listed,
                 const std::vector<std::string>& menu) {
  if (!listed.empty()) return std::ranges::count(listed, dish) > 0;
  const std::vector<std::string> parts = DishParts(dish);
  return std::ranges::any_of(menu, [&](const std::string& entry) {
    const std::vector<std::string> whole = DishParts(entry);
    // For a menu dish of A, B and C, both A and A, C pass, but B, C fails because its first part
    // differs.
    return whole.front() == parts.front() &&
           std::ranges::all_of(parts, [&](const std::string& part) { return std::ranges::count(whole, part) > 0; });
  });
}

}  // namespace zaffrin
