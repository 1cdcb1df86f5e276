/*
 * Builds the table of trucks and turns saved progress into values that can serve as indexes. The
 * constructor joins each truck's two boosters with the levels of its folder. TruckRun::Now clamps
 * what the save holds, Current uses the result to find the truck's row, and CanPlay adds the
 * event's state and the number of levels.
 */
#include "events/food_truck/food_truck_table.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "core/tables/string_data.h"
#include "events/calendar/event_manager.h"

namespace zaffrin {
namespace {

constexpr int kTruckKinds = 8;

/// The two boosters that each truck pays, as map fly icons.
constexpr std::pair<int, int> kTruckBoosters[kTruckKinds] = {
    {StringData::Fly_CandyRain, StringData::Fly_Add30s},      {StringData::Fly_Customer, StringData::Fly_BurnProofer},
    {StringData::Fly_x2Coin, StringData::Fly_SecondChange},   {StringData::Fly_InstaCook, StringData::Fly_CarzyCombo},
    {StringData::Fly_AutoServe, StringData::Fly_CandyRain},   {StringData::Fly_Add30s, StringData::Fly_x2Coin},
    {StringData::Fly_SecondChange, StringData::Fly_Customer}, {StringData::Fly_CarzyCombo, StringData::Fly_AutoServe},
};

}  // namespace

engine::PerRun<std::optional<DataFoodTruckControll>> DataFoodTruckControll::instance;

DataFoodTruckControll::DataFoodTruckControll() {
  for (int truck = 0; truck < kTruckKinds; ++truck) {
    databaseMapTruck.push_back({.itemReward1 = kTruckBoosters[truck].first,
                                .itemReward2 = kTruckBoosters[truck].second,
                                .baseMapFoodTruck = EventLevels("FoodTruck" + std::to_string(truck))});
  }
}

std::string DataFoodTruckControll::GetNameRes(int indexRound) const {
  if (indexRound < 0 || indexRound >= std::ssize(databaseMapTruck)) return {};
  return EventLevelScene(databaseMapTruck[indexRound].baseMapFoodTruck, 0);
}

const DataFoodTruck* DataFoodTruckControll::Current() const {
  const TruckRun run = TruckRun::Now();
  // An undrawn run has truck 0, which is also a real truck, so drawn must be tested too.
  if (!run.drawn || run.truck >= std::ssize(databaseMapTruck)) return nullptr;
  const DataFoodTruck& truck = databaseMapTruck[run.truck];
  return truck.baseMapFoodTruck.empty() ? nullptr : &truck;
}

TruckRun TruckRun::Now() {
  const DataEventFoodTruck& saved = User().eventData.dataEventFoodTruck;
  TruckRun run{.place = std::clamp(saved.roundTruck, 0, kTrucks - 1),
               .level = std::clamp(saved.levelIndex, 0, kLevels)};
  run.drawn = run.place < std::ssize(saved.listRoundTruck);
  if (run.drawn) run.truck = std::clamp(saved.listRoundTruck[run.place], 0, kTruckKinds - 1);
  return run;
}

bool TruckRun::CanPlay() const {
  const auto& table = *DataFoodTruckControll::instance;
  // The last test covers a truck with fewer than five scenes: with three, levels 0 to 2 can start
  // and level 3 cannot.
  return !Won() && EventManager::Runs(EventState::FoodTruck) && table && table->Current() &&
         level < std::ssize(table->Current()->baseMapFoodTruck);
}

}  // namespace zaffrin
