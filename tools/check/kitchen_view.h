#pragma once

#include <functional>

#include "core/tables/restaurant_tables.h"
#include "level/stations/equipment.h"

namespace zaffrin {

class KitchenManager;

/// Builds a restaurant's prefab over the current scene, shows its stations as `tables` open and upgrade them, lets
/// `look` see it, and drops it. `look` is not called if the prefab cannot be built.
void WithKitchen(const ListBaseUpgrade& restaurant, StationTables tables,
                 const std::function<void(KitchenManager&)>& look);

}  // namespace zaffrin
