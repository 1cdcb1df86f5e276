#include <set>

#include "bot/autoplay.h"
#include "core/lives/lives.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/event_food_court.h"
#include "events/food_truck/event_food_truck.h"
#include "events/food_truck/food_truck_table.h"
#include "platform/ads.h"
#include "services/tuning/remote_config_controller.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;

constexpr char kTruckMap[] = "selectmapFoodTruck";
constexpr char kCourtMap[] = "selectmapFoodCourt";
// A Friday, the truck's first day, and a Monday, the court's.
constexpr char kTruckDay[] = "2031-03-07T10:00:00Z";
constexpr char kCourtDay[] = "2031-03-10T10:00:00Z";

/// A player far enough on for the map events, with nothing else that opens by itself on a map.
class MapEventTest : public GameTest {
 protected:
  void Prepare(const char* now) {
    Launch({.now = now, .progress = "0:30"});
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Player().rateInGame = true;
    Player().countAdsGem = 99;
    Player().timedailybonus = TimeStringIn(std::chrono::hours(24));
    RemoteConfigController::instance->percent_show_freegem = 100;
  }
  void GoToMap() {
    Tap("DataLevelControl::Play");
    WaitForScene(WorldMapScene());
    Wait(0.5);
  }
  void OpenMap(const std::string& scene) {
    LoadingControl::instance->Loading(scene);
    WaitForScene(scene);
    Wait(0.5);
  }
  /// Starts the level from its node on the map, and lets the bot win or lose it.
  bool Play(const std::string& node) {
    Tap(node);
    Tap("PopUpSelectMap::PlayEvent");
    return Autoplay(driver).won;
  }
  static DataEventFoodTruck& Truck() { return User().eventData.dataEventFoodTruck; }
  static DataEventFoodCourt& Court() { return User().eventData.dataEventFoodCourt; }
};

TEST_F(MapEventTest, FiveWonLevelsPayTheTruckOnceAndBringTheNextOne) {
  Prepare(kTruckDay);
  GoToMap();
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  const std::vector<int> run = Truck().listRoundTruck;
  ASSERT_EQ(std::set(run.begin(), run.end()).size(), 5u);
  for (const int truck : run) EXPECT_TRUE(truck != 4 && truck != 5) << "truck " << truck << " has no levels yet";

  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  Wait(0.5);
  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(Play(fmt::format("stop{}", level))) << level;
    Tap("ChangeTruck::Continue(win)");
    WaitForScene(kTruckMap);
    Wait(0.5);
    EXPECT_EQ(Truck().levelIndex, level);
  }
  EXPECT_EQ(Lives::Count(), 5);

  // The fifth win brings the reward, and the map's nodes are all behind.
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  EXPECT_FALSE(IsShown("food_truck/reward_page/play"));
  const DataFoodTruck& truck = (*DataFoodTruckControll::instance)->databaseMapTruck[run[0]];
  const int boosters[] = {KindOfFlyIcon(truck.itemReward1), KindOfFlyIcon(truck.itemReward2)};
  const std::vector<int> items = Player().Item;
  const int gems = Player().Gem;
  Tap("EventFoodTruck::Claim");
  EventFoodTruck::instance->Claim();  // a second tap, as the popup leaves
  Wait(2);
  EXPECT_EQ(Player().Gem, gems + 10);
  std::vector<int> expected = items;
  for (const int booster : boosters) ++expected[booster];
  EXPECT_EQ(Player().Item, expected);
  EXPECT_TRUE(IsAhead(Player().timeunlimitheart));
  EXPECT_EQ(Truck().roundTruck, 1);
  EXPECT_EQ(Truck().levelIndex, 0);
  EXPECT_TRUE(Popups().empty());
  EXPECT_NE(TruckRun::Now().truck, run[0]);
}

}  // namespace
}  // namespace zaffrin
