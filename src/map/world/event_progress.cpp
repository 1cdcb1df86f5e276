/*
 * Turns the saved state of the four event maps into one shape: the level reached, the number of
 * levels, and the folder whose tables hold them. The two season events have a fixed folder, while
 * the food truck and the food court add a drawn round to theirs. Looking up a level or its scene
 * then needs only that folder and the index.
 */
#include "map/world/event_progress.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"

namespace zaffrin {
namespace {

constexpr int kLevelsInSeason = 30;
constexpr int kKindsOfRound = 8;

EventProgress SeasonProgress(std::string folder, int index) {
  return {.index = std::max(index, 0), .levels = kLevelsInSeason, .folder = std::move(folder)};
}

// With 3 drawn at `place`, the truck's folder is "FoodTruck3". An empty draw counts as round 0,
// and a saved round outside 0 to 7 is pulled to the nearer end.
EventProgress RoundProgress(const std::string& prefix, int index, const std::vector<int>& drawn, int place) {
  const int saved = drawn.empty() ? 0 : drawn[std::clamp<int>(place, 0, std::ssize(drawn) - 1)];
  const int round = std::clamp(saved, 0, kKindsOfRound - 1);
  return {std::max(index, 0), kLevelsInRound, round, prefix + std::to_string(round)};
}

}  // namespace

bool IsEventMap(std::string_view nameEvent) {
  return nameEvent == kFoodTruckMap || nameEvent == kFoodCourtMap || nameEvent == kLoveMap ||
         nameEvent == kHalloweenMap;
}

EventProgress EventProgress::Of(std::string_view nameEvent, int restaurant) {
  const EventData& events = User().eventData;
  if (nameEvent == kLoveMap) return SeasonProgress("LoveEvent", events.dataEventLove.level_index);
  if (nameEvent == kHalloweenMap) return SeasonProgress("Halloween", events.dataHalloween.level_index);
  if (nameEvent == kFoodTruckMap) {
    const DataEventFoodTruck& run = events.dataEventFoodTruck;
    return RoundProgress("FoodTruck", run.levelIndex, run.listRoundTruck, run.roundTruck);
  }
  // Whatever name was not matched above is read as the food court.
  const DataEventFoodCourt& run = events.dataEventFoodCourt;
  return RoundProgress("FoodCourt", run.levelIndex.at(restaurant), run.listRoundFoodCourt, restaurant);
}

// At index 30 of a finished season the cap gives entry 29.
const BaseMap& EventProgress::Level() const { return Tables().Levels(folder)[std::min(index, levels - 1)].baseMap[0]; }

std::string EventProgress::Scene() const { return EventLevelScene(EventLevels(folder), index); }

}  // namespace zaffrin
