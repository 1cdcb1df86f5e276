/*
 * Collects each event's levels as pointers to the first tiers held by the level folders, and turns
 * a level index into a scene name. The constructors do the collecting through `EventLevels`; each
 * `GetNameRes` goes through `EventLevelScene`, two of them with the index saved in the player's
 * event data.
 */
#include "core/tables/event_tables.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {

engine::PerRun<std::optional<DataBaseEventLove>> DataBaseEventLove::instance;
engine::PerRun<std::optional<DataBaseHalloween>> DataBaseHalloween::instance;
engine::PerRun<std::optional<DataBaseFoodCourt>> DataBaseFoodCourt::instance;

DataBaseEventLove::DataBaseEventLove() : basemapEventLove(EventLevels("LoveEvent")) {}

std::string DataBaseEventLove::GetNameRes() const {
  return EventLevelScene(basemapEventLove, User().eventData.dataEventLove.level_index);
}

DataBaseHalloween::DataBaseHalloween() : basemap(EventLevels("Halloween")) {}

std::string DataBaseHalloween::GetNameRes() const {
  return EventLevelScene(basemap, User().eventData.dataHalloween.level_index);
}

DataBaseFoodCourt::DataBaseFoodCourt() {
  // By the restaurant's number; one whose levels are still to be made has none.
  for (int restaurant = 0; restaurant < kEventVenues; ++restaurant) {
    databasemapFoodCourt.push_back({EventLevels("FoodCourt" + std::to_string(restaurant))});
  }
}

// A restaurant's first level gives the scene for the whole restaurant. A number outside the list
// gives an empty name.
std::string DataBaseFoodCourt::GetNameRes(int restaurant) const {
  if (restaurant < 0 || restaurant >= std::ssize(databasemapFoodCourt)) return {};
  return EventLevelScene(databasemapFoodCourt[restaurant].baseMapFoodCourt, 0);
}

std::vector<const BaseMap*> EventLevels(std::string_view folder) {
  const LevelFolder& levels = Tables().Levels(folder);
  std::vector<const BaseMap*> tiers;
  for (int index = 0; index < levels.size(); ++index) tiers.push_back(&levels[index].baseMap[0]);
  return tiers;
}

// With 5 levels, index 7 is brought down to 4, the fifth level. The name is empty if there are no
// levels or the level has no preset.
std::string EventLevelScene(const std::vector<const BaseMap*>& levels, int index) {
  if (levels.empty()) return {};
  const BaseMap& level = *levels[std::clamp(index, 0, static_cast<int>(levels.size()) - 1)];
  return level.autoUpgrade ? level.autoUpgrade->nameRestaurant : std::string();
}

}  // namespace zaffrin
