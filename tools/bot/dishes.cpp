/*
 * Gives each new dish id the next index into ids_ and parts_, and each food not met before the
 * next bit.
 */
#include "bot/dishes.h"

#include "level/stations/dish/dish_id.h"

namespace zaffrin::bot {

Dish Dishes::Of(const std::string& id) {
  const auto [entry, added] = numbers_.try_emplace(id, ids_.size());
  if (!added) return entry->second;
  Parts parts = 0;
  for (const std::string& part : DishParts(id))
    parts |= Parts{1} << bits_.try_emplace(part, bits_.size()).first->second;
  ids_.push_back(id);
  parts_.push_back(parts);
  return entry->second;
}

}  // namespace zaffrin::bot
