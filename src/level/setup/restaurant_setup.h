#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tables/level_tables.h"
#include "level/stations/equipment.h"

namespace zaffrin {

/// What a level is played with: an event level's preset, or else the player's upgrades of that restaurant.
StationTables TablesFor(const BaseMap& level, int indexUpgrade);

/// Takes the foods that are not open out of each dish of a menu. A dish that this leaves as none of the menu's becomes
/// the first, so every index of an order stays something that the player can make.
void ReduceMenu(std::vector<std::string>& menu, const std::function<bool(const std::string& food)>& isOpen);

}  // namespace zaffrin
