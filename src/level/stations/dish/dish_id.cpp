/*
 * Takes dish ids apart at the underscores and puts them together again, to add a topping or to
 * find the part that sets a layer's look.
 */
#include "level/stations/dish/dish_id.h"

#include "engine/values.h"

namespace zaffrin {
namespace {

/// Dishes whose layers must fit one another, and so all take the look of one part.
struct OneLook {
  std::string_view within;
  int part;
};
constexpr OneLook kOneLookDishes[] = {{"waffleconeres3food_gelatofood", 1}, {"kulfifreeze", 0}};

}  // namespace

std::vector<std::string> DishParts(std::string_view id) {
  const std::vector<std::string_view> parts = engine::Split(id, "_");
  return {parts.begin(), parts.end()};
}

std::string JoinParts(std::span<const std::string> parts) { return fmt::format("{}", fmt::join(parts, "_")); }

std::string WithTopping(std::string_view earlier, const std::string& topping, int indexBetween,
                        std::string_view bonusId) {
  std::vector<std::string> parts = DishParts(earlier);
  if (indexBetween > 0 && indexBetween < std::ssize(parts)) {
    // The bonus is joined on before the insert moves this part along. With "a_b", topping "c",
    // index 1 and bonus "x", the result is "a_c_bx"; with index 0 it is "a_b_cx".
    parts[indexBetween] += bonusId;
    parts.insert(parts.begin() + indexBetween, topping);
  } else {
    parts.push_back(topping + std::string(bonusId));
  }
  return JoinParts(parts);
}

const std::string& LookGivingPart(std::span<const std::string> parts, int index) {
  const std::string id = JoinParts(parts);
  for (const OneLook& dish : kOneLookDishes) {
    // The search matches anywhere in the id, so dishes with more layers around these count too.
    if (id.find(dish.within) != std::string::npos) return parts[dish.part];
  }
  return parts[index];
}

}  // namespace zaffrin
