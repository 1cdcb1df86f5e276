/*
 * Decides which level the scene plays. Two scene names are tested first, then a running food truck
 * or food court event whose table is marked as the open one, and the world map is what remains.
 * The event paths check their saved indexes and leave the level null when these lead nowhere, so
 * callers must test it.
 */
#include "level/setup/level_choice.h"

#include <algorithm>
#include <span>

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "engine/scene.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/food_truck_table.h"

namespace zaffrin {
namespace {

constexpr char kLoveScene[] = "LoveEventRestaurent";
constexpr char kHalloweenScene[] = "HalloweenRestaurent";

/// Event indexes come from the save, and may be anything.
bool Holds(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

// A level that is listed but does not exist counts as none, just like an index out of range.
const BaseMap* LevelAt(const std::vector<const BaseMap*>& levels, int index) {
  return Holds(levels, index) && levels[index]->exists() ? levels[index] : nullptr;
}

LevelChoice FoodCourtLevel(const DataBaseFoodCourt& court) {
  LevelChoice choice{.nameEvent = kFoodCourt};
  const DataEventFoodCourt& saved = User().eventData.dataEventFoodCourt;
  // The selected court indexes both saved lists, so both are checked before either is read. On a
  // miss the choice still names its kind of level.
  if (!Holds(saved.listRoundFoodCourt, court.indexSelect) || !Holds(saved.levelIndex, court.indexSelect)) return choice;
  choice.RoundFoodCourt = saved.listRoundFoodCourt[court.indexSelect];
  choice.LevelFoodCourt = saved.levelIndex[court.indexSelect];
  if (Holds(court.databasemapFoodCourt, choice.RoundFoodCourt)) {
    choice.baseMap = LevelAt(court.databasemapFoodCourt[choice.RoundFoodCourt].baseMapFoodCourt, choice.LevelFoodCourt);
  }
  return choice;
}

LevelChoice FoodTruckLevel(const DataFoodTruckControll& trucks) {
  const TruckRun run = TruckRun::Now();
  LevelChoice choice{.nameEvent = kFoodTruck, .RoundFoodTruck = run.truck, .LevelFoodTruck = run.level};
  // A run that has been won has no level to play, and neither has one without a current truck. The
  // truck and level numbers are filled in all the same.
  if (const DataFoodTruck* truck = trucks.Current(); truck && !run.Won()) {
    choice.baseMap = LevelAt(truck->baseMapFoodTruck, run.level);
  }
  return choice;
}

/// A level counts for the weekly event until its key has been won.
bool StillHoldsKey(int level, int tier) {
  // Searches the tiers below the current one: at tier 3 the first two. At tier 1 there are none,
  // so the key is still to be won.
  const auto earlier = std::span(User().World().listBaseMap[level].baseMap).first(tier - 1);
  return std::ranges::none_of(earlier, &BaseMap::isKey);
}

LevelChoice WorldLevel(const SceneHandOver& handOver) {
  const LevelFolder& folder = Tables().Levels(handOver.typeWorld);
  // A test run names its level directly, ignores the saved progress and does not count for the
  // weekly event.
  if (handOver.isTest) return {.nameEvent = kWorldMap, .baseMap = folder.Find(handOver.levelname)};

  const int saved = User().levelSave.saveMap[handOver.level].indexChil;
  // The clamp keeps the tier in the level's name within 1 to kTiers whatever was saved: index 4
  // with a saved 0 gives "5-1". The finished test below needs the unclamped value.
  const int tier = std::clamp(saved, 1, kTiers);
  return {.nameEvent = kWorldMap,
          .baseMap = folder.Find(fmt::format("{}-{}", handOver.level + 1, tier)),
          .isBonusEvent = saved != DataLevel::kFinished && StillHoldsKey(handOver.level, tier)};
}

}  // namespace

LevelChoice ChooseLevel() {
  const EventData& events = User().eventData;
  if (engine::SceneName() == kLoveScene) {
    return {.nameEvent = kLoveEvent,
            .baseMap = LevelAt(DataBaseEventLove().basemapEventLove, events.dataEventLove.level_index)};
  }
  if (engine::SceneName() == kHalloweenScene) {
    return {.nameEvent = kHalloween, .baseMap = LevelAt(DataBaseHalloween().basemap, events.dataHalloween.level_index)};
  }
  const auto& trucks = *DataFoodTruckControll::instance;
  if (EventManager::Runs(EventState::FoodTruck) && trucks && trucks->isEvent) return FoodTruckLevel(*trucks);
  const auto& court = *DataBaseFoodCourt::instance;
  if (EventManager::Runs(EventState::FoodCourt) && court && court->isEvent) return FoodCourtLevel(*court);
  return WorldLevel(*DataPlayScenes);
}

}  // namespace zaffrin
