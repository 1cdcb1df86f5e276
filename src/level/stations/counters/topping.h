#pragma once

#include "level/stations/dish/dish_id.h"
#include "level/stations/shared/station.h"

namespace zaffrin {

/// A food on its way onto a dish, from a topping button or a feeding counter.
struct Topping {
  const std::string& food;
  int value;
  /// The dishes that it may go onto.
  const std::vector<std::string>& onto;
  int indexBetween = 0;
  std::string_view bonusId;

  /// Tries the counters in order, and on each the dishes from the last to the first; false when none took it.
  template <class Counter>
  bool AddTo(const std::vector<engine::Ref<Counter>>& counters) const {
    return FirstShown(counters, [this](Counter& counter) {
      return std::any_of(onto.rbegin(), onto.rend(), [&](const std::string& dish) {
        return counter.AddOn(dish, WithTopping(dish, food, indexBetween, bonusId), value);
      });
    });
  }
};

}  // namespace zaffrin
