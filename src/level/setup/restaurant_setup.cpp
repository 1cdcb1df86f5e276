/*
 * Gathers the upgrades that a level's stations start with, and cuts a menu down to the foods that
 * are open. A preset is turned into tables of its own without touching the save, while the
 * player's own upgrades are read from the save and those at the top or above are corrected there
 * on the way.
 */
#include "level/setup/restaurant_setup.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "core/tables/restaurant_tables.h"
#include "level/stations/dish/dish_id.h"

namespace zaffrin {
namespace {

StationTables PresetTables(const BaseAutoUpgrade& preset) {
  StationTables tables;
  auto& dataUnlock = tables.dataUnlock.emplace();
  const auto add = [&](const std::string& id, int levelUpgrade) {
    // The first step for an id wins, as emplace refuses a duplicate. Level 0 is stored as not
    // unlocked, and the rest shift down by one: 1 becomes 0 and 3 becomes 2.
    if (dataUnlock.emplace(id, levelUpgrade != 0).second) tables.levels[id] = std::max(levelUpgrade - 1, 0);
  };
  for (const auto& step : preset.autoUpgradeFood) add(step.baseFood->id, step.levelUpgrade);
  for (const auto& step : preset.autoUpgradeKitchen) add(step.baseKitchen->id, step.levelUpgrade);
  for (const auto& step : preset.autoUpgradeSpace) add(step.baseSpace->id, step.levelUpgrade);
  return tables;
}

bool IsDigitPart(std::string_view part) { return part.size() == 1 && part[0] >= '0' && part[0] <= '3'; }

}  // namespace

StationTables TablesFor(const BaseMap& level, int indexUpgrade) {
  if (level.autoUpgrade) return PresetTables(*level.autoUpgrade);
  std::vector<DataUpgrade>& restaurants = User().dataUpgrade.dataUpgrades;
  // A restaurant without a record has no upgrade levels to pass on, only the unlock progress.
  if (indexUpgrade >= std::ssize(restaurants)) return {.levelUnlock = User().levelSave.levelUnlock};
  // An item at the top or above it stands at the top in the working form and in the record alike.
  UpgradeLevels& levels = restaurants[indexUpgrade].info;
  std::vector<std::pair<std::string, int>> atTop;
  for (const auto& [id, stored] : levels) {
    if (stored >= kTopUpgrade) atTop.emplace_back(id, WithinUpgradeLevels(stored));
  }
  for (const auto& [id, within] : atTop) {
    levels[id] = within;
    User().FixDataUpgrade(Player().selectworld, indexUpgrade, id, within);
  }
  return {.levels = levels, .levelUnlock = User().levelSave.levelUnlock};
}

void ReduceMenu(std::vector<std::string>& menu, const std::function<bool(const std::string& food)>& isOpen) {
  for (std::string& dish : menu) {
    std::string reduced;
    for (const std::string& part : DishParts(dish)) {
      // A single digit from 0 to 3 is kept without asking isOpen. With b closed, the parts a, b
      // and 1 become "a_1"; with a closed too, "_1" is left, which is replaced by the first dish
      // unless the menu lists it.
      if (IsDigitPart(part)) {
        reduced += "_" + part;
      } else if (isOpen(part)) {
        reduced += reduced.empty() ? part : "_" + part;
      }
    }
    const bool listed = !reduced.empty() && std::ranges::find(menu, reduced) != menu.end();
    dish = listed ? reduced : menu.front();
  }
}

}  // namespace zaffrin
