#pragma once

#include "level/stations/shared/serving_counter.h"

namespace zaffrin {

using SlotSpaceKitchenInstanceServe = DishPlace;

/// The warming counter, where a dish from an oven waits when no customer wanted it yet.
class SpaceKitchenInstanceServe : public ServingCounter {
  ENGINE_COMPONENT(SpaceKitchenInstanceServe);

  /// Parks a dish on the first empty place; false when there is none.
  bool AddOn(const std::string& id, int value) { return Place("", id, value); }
};

}  // namespace zaffrin
