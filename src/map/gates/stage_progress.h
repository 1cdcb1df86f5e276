#pragma once

#include <string>
#include <vector>

#include "core/save/records/worlds.h"
#include "core/tables/world_tables.h"

// What the map's nodes, gates and popups ask about the player's progress.
namespace zaffrin {

/// A stage's medal counts the tiers won on its weakest level: below two, two or all three.
enum Medal { kBronze, kSilver, kGold };

Medal MedalOf(const LimitLevel& stage, const DataLevelSaveString& progress);
/// Whether a stage's gate is a restaurant. Every other gate is a gift box.
bool OpensRestaurant(const DataBaseWorldMap& world, int stage);

/// Whether a tier that is still to be won, of a level of the selected world, has this prize.
bool StillGives(int level, bool BaseMap::*prize);
/// Those of the current stage, in order.
std::vector<int> LevelsHoldingKeys();

/// The selected world as analytics name it: "World1".
std::string WorldLabel();

}  // namespace zaffrin
