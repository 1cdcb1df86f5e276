/*
 * Drives two map events, the food truck and the food court, from launch to payout by tapping named
 * controls, then compares the screen with the save record. The fixture launches on a day when one
 * event runs, quiets unrelated popups and lets the bot play single levels. Long runs are shortened
 * by writing progress into the record and loading the map again, which then shows the page that
 * fits those numbers. Claims are tried twice to prove that they pay once, and losses must cost
 * event stamina while hearts stay as they were.
 */
#include <set>

#include "bot/autoplay.h"
#include "core/lives/lives.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "engine/inspect.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/event_food_court.h"
#include "events/food_truck/event_food_truck.h"
#include "events/food_truck/food_truck_table.h"
#include "platform/ads.h"
#include "services/services_test.h"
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
  // Calm has to follow Launch, because it edits the player record and the remote config that the
  // launch brings up.
  void Prepare(const char* now) {
    Launch({.now = now, .progress = "0:30"});
    Calm();
  }
  /// Again after a restart.
  void Calm() {
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Player().rateInGame = true;
    // A finished free-gem ladder keeps its popup closed, and a daily reset that is still to come leaves it so.
    Player().countAdsGem = 99;
    Player().timedailybonus = TimeStringIn(std::chrono::hours(24));
    Player().timeLogin = TimeStringIn(std::chrono::hours(24));
    RemoteConfigController::instance->percent_show_freegem = 100;
  }
  void GoToMap() {
    Tap("DataLevelControl::Play");
    WaitForScene(WorldMapScene());
    Wait(0.5);
  }
  // Loads the scene directly instead of through a button. Tests also call it for the map they are
  // already on, so that the scene is built anew from a record they have just edited.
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
  // Both accessors return references into the save, so a test can set progress by assignment. They
  // look the record up on each call, so nothing stale is held across a restart.
  static DataEventFoodTruck& Truck() { return User().eventData.dataEventFoodTruck; }
  static DataEventFoodCourt& Court() { return User().eventData.dataEventFoodCourt; }
};

TEST_F(MapEventTest, FiveWonLevelsPayTheTruckOnceAndBringTheNextOne) {
  Prepare(kTruckDay);
  GoToMap();
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  // Copied, because run[0] must still name the finished truck after the claim, whatever that does
  // to the list.
  const std::vector<int> run = Truck().listRoundTruck;
  // The set drops duplicates, so a truck drawn twice would give a size of 4 and stop the test
  // here.
  ASSERT_EQ(std::set(run.begin(), run.end()).size(), 5u);
  for (const int truck : run) EXPECT_FALSE(Tables().Levels(fmt::format("FoodTruck{}", truck)).size() == 0) << truck;

  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  Wait(0.5);
  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(Play(fmt::format("stop{}", level))) << level;
    Tap("ChangeTruck::Continue(win)");
    WaitForScene(kTruckMap);
    Wait(0.5);
    // levelIndex counts won levels while the nodes are numbered from one: after stop3 it reads 3,
    // and the next node is stop4.
    EXPECT_EQ(Truck().levelIndex, level);
  }
  // Wins are free, so five played levels leave the count at five.
  EXPECT_EQ(Lives::Count(), 5);

  // The fifth win brings the reward, and the map's nodes are all behind.
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  EXPECT_FALSE(IsShown("food_truck/reward_page/to_win/play"));
  const DataFoodTruck& truck = (*DataFoodTruckControll::instance)->databaseMapTruck[run[0]];
  const int boosters[] = {KindOfFlyIcon(truck.itemReward1), KindOfFlyIcon(truck.itemReward2)};
  const std::vector<int> items = Player().Item;
  const int gems = Player().Gem;
  Tap("EventFoodTruck::Claim");
  EventFoodTruck::instance->Claim();  // a second tap, as the popup leaves
  Wait(2);
  EXPECT_EQ(Player().Gem, gems + 10);
  std::vector<std::string> gemReports;
  for (const std::string& line : Reported(R"("event":"gem")")) {
    // Gems from other sources may be reported under the same event name, so only lines that name
    // the truck are counted.
    if (line.find("food_truck") != line.npos) gemReports.push_back(line);
  }
  EXPECT_THAT(gemReports, testing::SizeIs(1)) << "the truck's gems are reported once";
  std::vector<int> expected = items;
  // Counting up per booster also covers a truck whose two rewards are of one kind: that slot is
  // then expected to rise by two.
  for (const int booster : boosters) ++expected[booster];
  EXPECT_EQ(Player().Item, expected);
  EXPECT_TRUE(IsAhead(Player().timeunlimitheart));
  EXPECT_EQ(Truck().roundTruck, 1);
  EXPECT_EQ(Truck().levelIndex, 0);
  EXPECT_TRUE(Popups().empty());
  EXPECT_NE(TruckRun::Now().truck, run[0]);
}

TEST_F(MapEventTest, AWonTruckLevelIsKeptWhenTheGameEndsOnItsPanel) {
  Prepare(kTruckDay);
  GoToMap();
  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  Wait(0.5);
  ASSERT_TRUE(Play("stop1"));
  WaitUntil([this] { return driver.CanTap("ChangeTruck::Continue(win)"); });
  const auto x = [](std::string_view path) { return engine::StageRoot().Find(path)->position().x; };
  EXPECT_EQ(x("food_truck_end/won/track/pointer"), x("food_truck_end/won/track/marks/mark2")) << "on to the second";
  Wait(0.1);
  // Continue has not been tapped when the game is killed, so the levelIndex of 1 after the restart
  // must have been saved by the win itself, not by leaving the panel.
  driver.Kill();
  Restart();
  EXPECT_EQ(Truck().levelIndex, 1);
  EXPECT_FALSE(Truck().isLose);
}

TEST_F(MapEventTest, AnEventLevelsPopupLeavesTheWeeklyEventOut) {
  Prepare(kTruckDay);  // a day of Rovu Delight too
  // Gives the weekly event progress of its own, so that the missing badge and gift below are not
  // just the result of an empty record.
  User().eventData.dataEventGameRovuDelight.index = 3;
  GoToMap();
  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  Wait(0.5);
  Tap("stop1");
  EXPECT_TRUE(IsShown("level_start"));
  EXPECT_FALSE(IsShown("rovu_badge"));
  EXPECT_FALSE(IsShown("level_start/booster_cells/cells/booster2/gift")) << "no free crazy combo";
}

TEST_F(MapEventTest, ALostLevelCostsStaminaAndStartsTheTruckAgain) {
  Prepare(kTruckDay);
  GoToMap();
  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  // Two won levels make stop3 the next node and give the loss something to take away: levelIndex
  // has to fall from 2 to 0 further down.
  Truck().levelIndex = 2;
  OpenMap(kTruckMap);
  Tap("stop3");
  Tap("PopUpSelectMap::PlayEvent");
  WaitUntil([] { return engine::SceneName() == "Restaurent2" || engine::SceneName() != kTruckMap; });
  Wait(3);

  // Quitting past the first level is the truck's loss, and Keep playing goes back to the pause menu.
  Tap("UIControl::OpenPause");
  Tap("UIControl::ConfirmQuit");
  Wait(0.5);
  // ElementsAre also checks the order, so the loss panel must lie over a pause menu that stays
  // open beneath it.
  EXPECT_THAT(Popups(), ElementsAre("pause_menu", "food_truck_end"));
  EXPECT_TRUE(Truck().isLose);
  Tap("ChangeTruck::KeepPlaying");
  EXPECT_THAT(Popups(), ElementsAre("pause_menu"));
  // The loss is already marked while the panel is still asking, so going back has to clear the
  // mark, or the truck would count as lost in a level that goes on.
  EXPECT_FALSE(Truck().isLose);

  Tap("UIControl::ConfirmQuit");
  Wait(0.5);
  Tap("ChangeTruck::Continue(lose)");
  WaitForScene(kTruckMap);
  Wait(0.5);
  EXPECT_EQ(User().eventData.dataEventFoodTruck.levelIndex, 0);
  // The heart stays at 5 while Lives::Count() drops to 4: for an event level the count is that of
  // the event's stamina.
  EXPECT_EQ(Player().heart, 5);
  EXPECT_EQ(Lives::Count(), 4);
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  EXPECT_TRUE(IsShown("food_truck/reset_page"));

  // Not now keeps the truck at its first level, and the popup's Play starts it there.
  Tap("EventFoodTruck::CloseStartOver");
  EXPECT_FALSE(Truck().isLose);
  EXPECT_EQ(Truck().levelIndex, 0);
  Wait(1);
  Tap("Gift::ClickTruck");
  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitUntil([] { return engine::SceneName() != kTruckMap && !LoadingControl::IsShowing(); });
  // The level's scene depends on the truck that was drawn, so its name is looked up instead of
  // written out.
  EXPECT_EQ(engine::SceneName(), (*DataFoodTruckControll::instance)->GetNameRes(TruckRun::Now().truck));
  EXPECT_EQ(Lives::Count(), 4) << "a level is paid for when it is lost, not when it starts";
}

TEST_F(MapEventTest, NoLevelStartsForAFinishedTruckOrAnEventThatHasEnded) {
  Prepare(kTruckDay);
  GoToMap();
  Truck().levelIndex = 5;
  OpenMap(kTruckMap);
  EXPECT_THAT(Popups(), ElementsAre("food_truck"));
  // Calls the handler directly, so the refusal has to come from PlayGame and not from a button
  // that cannot be tapped. The two seconds give an unwanted scene load time to show.
  EventFoodTruck::instance->PlayGame();
  Wait(2);
  EXPECT_EQ(engine::SceneName(), kTruckMap);

  // On Sunday the window has ended, even for a player who is still on the map.
  Truck().levelIndex = 3;
  // With levelIndex at 3 the truck is unfinished, so the event's state is the one thing changed
  // that can stop the level.
  EventManager::instance->eventState = EventState::None;
  EventFoodTruck::instance->PlayGame();
  Wait(2);
  EXPECT_EQ(engine::SceneName(), kTruckMap);
  // Moves the clock 172800 seconds on, from Friday 10:00 to Sunday 10:00. Now the date closes the
  // event, and the level is tried from its node instead of from the popup.
  Restart(2 * 24 * 3600);
  Calm();
  Tap("DataLevelControl::Play");
  WaitForScene(WorldMapScene());
  Wait(0.5);
  EXPECT_FALSE(IsShown("btnFoodTruck"));
  OpenMap(kTruckMap);
  Tap("stop4");
  Tap("PopUpSelectMap::PlayEvent");
  Wait(2);
  EXPECT_EQ(engine::SceneName(), kTruckMap);
}

TEST_F(MapEventTest, TheFifthTruckPaysMostAndEndsTheRunUntilItsNextWindow) {
  Prepare(kTruckDay);
  GoToMap();
  // roundTruck counts from zero, so 4 is the fifth truck, and five won levels make its reward due
  // as soon as the map loads.
  Truck().roundTruck = 4;
  Truck().levelIndex = 5;
  OpenMap(kTruckMap);
  const int gems = Player().Gem;
  Tap("EventFoodTruck::Claim");
  Wait(2);
  EXPECT_EQ(Player().Gem, gems + 30);
  const std::vector<int> run = Truck().listRoundTruck;
  // Read again after the claim: the list must still hold five different trucks, ready for a run
  // that begins at round 0.
  EXPECT_EQ(std::set(run.begin(), run.end()).size(), 5u);
  EXPECT_EQ(Truck().roundTruck, 0);
  // Three days after the Friday of the launch. The restart below lands on Saturday the 8th, before
  // this start, and so must find the event closed.
  EXPECT_EQ(Truck().timeStart, "03/10/2031 00:00:01");
  EXPECT_FALSE(EventManager::Runs(EventState::FoodTruck));
  EXPECT_FALSE(IsShown("btnFoodTruck"));

  Restart(24 * 3600);  // Saturday, in the old window: the run stays shut
  Calm();
  Tap("DataLevelControl::Play");
  WaitForScene(WorldMapScene());
  EXPECT_FALSE(EventManager::Runs(EventState::FoodTruck));
}

TEST_F(MapEventTest, TheCourtCountsEveryWinAndPaysEachGiftOnce) {
  Prepare(kCourtDay);
  GoToMap();
  EXPECT_THAT(Popups(), ElementsAre("food_court"));
  const std::vector<int> drawn = Court().listRoundFoodCourt;
  for (const int restaurant : drawn)
    EXPECT_FALSE(Tables().Levels(fmt::format("FoodCourt{}", restaurant)).size() == 0) << restaurant;
  Tap("EventFoodCourt::GotoFoodCourt");
  WaitForScene(kCourtMap);
  Wait(0.5);
  // The node's name holds the restaurant's slot and then its level, both from zero, which is why
  // levelIndex[1] goes to 1 below.
  ASSERT_TRUE(Play("stop1_0"));
  Tap("UIFoodCourtEndGame::BackFoodCourt");
  WaitForScene(kCourtMap);
  Wait(0.5);
  EXPECT_EQ(Court().countFoodCourt, 1);
  EXPECT_EQ(Court().levelIndex[1], 1);
  EXPECT_EQ(TextAt("court_flag/court_count"), "1");

  // A gift that was not claimed at its count waits for the next visit.
  Court().countFoodCourt = 7;
  OpenMap(kCourtMap);
  EXPECT_THAT(Popups(), ElementsAre("food_court"));
  EXPECT_TRUE(IsShown("food_court/gift_page"));
  const int candy = KindOfFlyIcon(StringData::Fly_CandyRain), candies = Player().Item[candy];
  Tap("EventFoodCourt::Claim");
  // Claims again before the box is opened. The candy count may rise by one in all, so a second
  // payout would show there.
  EventFoodCourt::instance->Claim();
  Wait(2);
  Tap("OpenBox::ClaimReward(1)");
  Wait(2);
  EXPECT_EQ(Player().Item[candy], candies + 1);
  EXPECT_TRUE(Court().getReward1);
  // Seven wins are enough for the first gift but not for the second.
  EXPECT_FALSE(Court().getReward2);

  // The right side is built in full before it is assigned, so timeStart and timeEnd still read the
  // old record. Three restaurants with five levels each match the count of 15, and with two gifts
  // marked as taken the last one is due.
  Court() = {.levelIndex = {5, 5, 5},
             .listRoundFoodCourt = drawn,
             .countFoodCourt = 15,
             .showPopup = true,
             .showintro = true,
             .getReward1 = true,
             .getReward2 = true,
             .timeStart = Court().timeStart,
             .timeEnd = Court().timeEnd};
  OpenMap(kCourtMap);
  Tap("EventFoodCourt::Claim");
  EXPECT_TRUE(Court().getReward3);
  // Three days after the Monday of the launch, so the court is closed at once and loading its map
  // again offers no gift.
  EXPECT_EQ(Court().timeStart, "03/13/2031 00:00:01");
  EXPECT_FALSE(EventManager::Runs(EventState::FoodCourt));
  Wait(3);
  OpenMap(kCourtMap);
  EXPECT_FALSE(IsShown("food_court/gift_page"));
}

TEST_F(MapEventTest, KeepPlayingAfterARescueIsDeclinedOffersTheRescueAgain) {
  Prepare(kTruckDay);
  GoToMap();
  Tap("EventFoodTruck::GotoFoodTruckScene");
  WaitForScene(kTruckMap);
  Wait(0.5);
  Tap("stop1");
  Tap("PopUpSelectMap::PlayEvent");
  StandIdle(driver);
  ASSERT_THAT(Popups(), testing::Contains("rescue"));
  Tap("NotiEndGame::close");
  Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("food_truck_end"));
  EXPECT_TRUE(IsShown("food_truck_end/lost"));
  // Keep playing returns to whatever led to the loss panel: the pause menu after a quit, and here
  // the rescue offer.
  Tap("ChangeTruck::KeepPlaying");
  EXPECT_THAT(Popups(), ElementsAre("rescue"));
  EXPECT_FALSE(Truck().isLose);
  Tap("NotiEndGame::close");
  Wait(0.5);
  Tap("ChangeTruck::Continue(lose)");
  WaitForScene(kTruckMap);
  // The loss panel was shown twice, but stamina goes from 5 to 4 once, when the loss is accepted
  // with Continue.
  EXPECT_EQ(Lives::Count(), 4);
  EXPECT_EQ(Player().heart, 5);
}

TEST_F(MapEventTest, BelowTheEventLevelTheTruckStaysHidden) {
  Launch({.now = kTruckDay, .progress = "0:5"});
  Calm();
  GoToMap();
  // The calendar and the player's progress are separate gates: the event runs on this day, yet at
  // 0:5 its button, its popup and isEvent all stay off.
  EXPECT_TRUE(EventManager::Runs(EventState::FoodTruck));
  EXPECT_FALSE(IsShown("btnFoodTruck"));
  EXPECT_THAT(Popups(), testing::Not(testing::Contains("food_truck")));
  EXPECT_FALSE((*DataFoodTruckControll::instance)->isEvent);
}

}  // namespace
}  // namespace zaffrin
