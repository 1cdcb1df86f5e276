/*
 * Checks the map scene: where its stops lie, how nodes reflect saved progress, how extra shifts
 * are chosen, how keys are found, and how worlds and event maps are reached. Most tests write
 * progress or event data into the save first and then open the map, which builds its nodes from
 * it; a node already on screen takes in a change through InitBecame. Saved level indexes start at
 * zero and node names at one.
 */
#include "core/tables/base_data_all.h"
#include "events/calendar/event_manager.h"
#include "map/info/full_world_control.h"
#include "map/world/extra_shifts.h"
#include "map/world/map_test.h"

namespace zaffrin {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

TEST_F(MapTest, EveryWorldsStopsStandApartInOrderAndClearOfTheBars) {
  Prepare("4:0");
  for (int world = 0; world < 5; ++world) {
    SCOPED_TRACE(world);
    // The world is stored in the player's data and loaded by Init before the map opens, so that
    // scene and tables belong to the same world.
    User().Init(Player().selectworld = world);
    OpenMap();
    std::vector<engine::Vec2> stops;
    for (int index = 0; const LimitLevel& stage : User().World().structMap) {
      // A stage's key gate stands before its levels, so gates and levels form one road to be
      // measured.
      stops.push_back(Map().listItemSelectLevel.listCountKeySLM.at(index++)->node().position());
      for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
        stops.push_back(Map().Level(level).node().position());
      }
    }
    for (size_t i = 1; i < stops.size(); ++i) {
      ASSERT_GT(stops[i].x, stops[i - 1].x) << i;
      // A rising x alone would still let neighbours overlap, so the distance must also exceed the
      // width of a node.
      ASSERT_GT((stops[i] - stops[i - 1]).Length(), Map().Level(0).node().Size().x) << i;
      ASSERT_LT(std::abs(stops[i].y), 200) << i;
    }
  }
}

TEST_F(MapTest, NodesShowTheirTiersAndOnlyOpenOnesOpen) {
  Prepare("0:3");
  // Level index 0 has no tier left, index 1 has tier 3 next and index 2 tier 2. The states below
  // follow from this, then the current level and a locked one.
  SetTiers(0, "432");
  User().levelExtra()[0] = 9;
  OpenMap();
  Wait(1);
  for (int n = 1; const char* state : {"level3", "level2", "level1-anim", "cur", "lock"}) {
    EXPECT_EQ(ClipOf(fmt::format("levels/level{}/milestone", n++)), state);
  }
  EXPECT_FALSE(IsShown("levels/level6"));
  EXPECT_EQ(At("current_marker").WorldPosition(), At("levels/level4").WorldPosition());
  EXPECT_EQ(TextAt("giftMap1/key_count/keys"), "3/5");

  // A locked level ignores taps, while the current one opens.
  Tap("level5");
  EXPECT_THAT(Popups(), IsEmpty());
  Tap("level4");
  EXPECT_THAT(Popups(), ElementsAre("level_start"));
}

TEST_F(MapTest, ThePlayingEventsLevelWearsItsTileOnlyWhileTheEventRuns) {
  Arrive("0:30");
  User().eventData.dataEventPlaying.world_mission = 0;
  User().eventData.dataEventPlaying.level_mission = 28;
  for (const EventState state : {EventState::PlayingEvent, EventState::FoodTruck}) {
    EventManager::instance->eventState = state;
    // Both nodes are refreshed after the state changes. The second pass proves that the tile is
    // taken off again and the milestone returns.
    for (const int level : {27, 28}) Map().Level(level).InitBecame();
    EXPECT_FALSE(IsShown("level28/event_tile"));
    EXPECT_EQ(IsShown("level29/event_tile"), state == EventState::PlayingEvent);
    EXPECT_NE(IsShown("level29/milestone"), state == EventState::PlayingEvent);
  }
}

TEST_F(MapTest, AStageBeyondTheUnlockedLevelIsPulledBack) {
  Prepare("0:7");
  User().levelSave.indexLimit = 99;
  OpenMap();
  // Opening the map corrects the saved stage to the one that seven levels allow, and leaves the
  // unlocked level alone.
  EXPECT_EQ(Player().datalevel[0].indexLimit, 1);
  EXPECT_EQ(Player().datalevel[0].levelUnlock, 7);
}

TEST_F(MapTest, AnExtraShiftComesWithHalfAStageAndIsReplacedInItsOwnSlot) {
  Prepare("1:20");
  std::vector<int>& slots = User().levelExtra();
  SetTiers(12, "44");  // of the seven levels of stage 2
  ChooseExtraShifts();
  // Two finished levels of seven are too few and a third is enough, so half of seven is rounded
  // down to 3.
  EXPECT_THAT(slots, Each(-1));
  SetTiers(14, "4");
  ChooseExtraShifts();
  ASSERT_THAT(slots[2], AllOf(Ge(12), Le(14)));

  for (int round = 0; round < 10; ++round) {
    // The shift in the slot is reported as won, and its successor must be another of the three
    // finished levels. Several rounds make a repeat hard to miss.
    const int won = DataPlayScenes->isFinishExtra = slots[2];
    ChooseExtraShifts();
    EXPECT_THAT(slots[2], AllOf(Ge(12), Le(14), testing::Ne(won)));
  }

  // The first slot may hold a level of stage 1. With no other finished level to offer, it is left empty.
  SetTiers(7, "4");
  slots[0] = DataPlayScenes->isFinishExtra = 7;
  ChooseExtraShifts();
  EXPECT_EQ(slots[0], -1);
  EXPECT_EQ(slots[1], -1);
}

TEST_F(MapTest, AFinishedLevelLeadsToTheNearestExtraShiftWhichCanBePlayed) {
  Prepare("0:30");
  // Twelve levels, index 11 to 22, have no tier left.
  SetTiers(11, "444444444444");
  User().levelExtra()[1] = 12;
  User().levelExtra()[2] = 18;
  OpenMap();
  Wait(1);
  // Index 12 is two levels away and 18 is four.
  EXPECT_EQ(NearestExtraShift(14), 12);

  // This node is index 15, three levels from both shifts; the later one, 18, is expected.
  TapInView("level16");
  ASSERT_THAT(Popups(), ElementsAre("extra_shift"));
  Tap("PopUpExtraShift::FindAJob");
  Wait(1);
  // A world x of zero is the middle of the view, so the map has scrolled to the shift.
  EXPECT_NEAR(Map().Level(18).WorldPosition().x, 0, 0.01);
  Tap("level19");
  EXPECT_THAT(Popups(), ElementsAre("level_start"));
  EXPECT_TRUE(IsShown("tier_strip/extra"));
}

TEST_F(MapTest, FindingKeysScrollsUnderABlockerAndThenBlinksThem) {
  Arrive("0:3");
  // Starting at the far end of the road gives the search a distance to scroll.
  Map().JumpTo(At("road_end").WorldPosition().x);
  FullWorldControl::instance->Open();
  Wait(0.5);
  EXPECT_THAT(TextAt("world_keys/panel/content/count"), testing::EndsWith(" : 3/115"));
  Tap("FullWorldControl::Find");
  // The blocker must still be up after 2.8 seconds and gone by 3.4, so these waits are tied to the
  // length of the scroll.
  Wait(2.8);
  EXPECT_TRUE(IsShown("chanScrool"));
  Wait(0.6);
  EXPECT_FALSE(IsShown("chanScrool"));
  EXPECT_TRUE(driver.CanTap("level4"));
  const auto blinking = [](const engine::Animator* token) { return token->Current() == "keyfind"; };
  EXPECT_EQ(std::ranges::count_if(At("tokens").GetAllInChildren<engine::Animator>(), blinking), 1);
}

TEST_F(MapTest, APlayerWithAllKeysTravelsToTheNextWorldAndBack) {
  Arrive("0:115");
  Tap("SelectLevelControl::ClickWorldMap");
  WaitForScene("SelectWorldMap");
  EXPECT_EQ(TextAt("world0/progress/keys/label"), "115/115");
  Tap("world2");
  EXPECT_THAT(Popups(), ElementsAre("world_locked"));
  driver.Back();

  Tap("world1");
  WaitForScene("selectmap1");
  // Open, and marked as counting for the week's sugar deluxe.
  EXPECT_TRUE(IsShown("levels/level1/event_tile"));
  EXPECT_EQ(TextAt("giftMap1/key_count/keys"), "0/6");

  Restart();
  // The chosen world survives a restart.
  EXPECT_EQ(Player().selectworld, 1);
  OpenMap("SelectWorldMap");
  // Leaving the world map without a choice returns to the current world.
  driver.Back();
  WaitForScene("selectmap1");
  OpenMap("SelectWorldMap");
  Tap("world0");
  WaitForScene("selectmap0");
  EXPECT_EQ(User().levelSave.curKey, 115);
}

TEST_F(MapTest, AnEventsMapOpensOnlyTheLevelThatWasReached) {
  Prepare("0:30");
  // The second court is at index 2 and opens its third level, in round 6. The first court's index
  // 5 opens nothing, and the negative one counts as the start.
  User().eventData.dataEventFoodCourt.levelIndex = {5, 2, -7};
  User().eventData.dataEventFoodCourt.listRoundFoodCourt = {1, 6, 99};
  OpenMap("bare_court");
  EXPECT_TRUE(User().useHeartEvent);
  std::vector<std::string> open;
  for (const auto& stop : At("stops").Children()) {
    if (stop->Get<ItemSelectLevel>()->TakesTaps()) open.push_back(stop->name());
  }
  EXPECT_THAT(open, ElementsAre("stop1_2", "stop2_0"));
  Map().OpenCurrentLevel();
  Wait(0.5);
  EXPECT_EQ(TextAt("level_start/panel/ribbon/title"), "Level 3");
  EXPECT_EQ(DataPlayScenes->typeWorld, "FoodCourt6");
  EXPECT_TRUE(IsShown("play_event"));
  EXPECT_FALSE(IsShown("level_start/play"));

  // A lost run puts the marker back on the first stop, although the saved index is 3.
  User().eventData.dataEventFoodTruck = {.levelIndex = 3, .isLose = true, .showPopup = true};
  OpenMap("bare_truck");
  EXPECT_EQ(At("current_marker").WorldPosition(), At("stop0_0").WorldPosition());

  User().eventData.dataEventLove.level_index = 17;
  OpenMap("bare_love");
  EXPECT_NEAR(At("stop17").WorldPosition().x, 0, 0.01);
  EXPECT_EQ(At("stop0/number").Get<engine::Text>()->text(), "01");
}

TEST_F(MapTest, AFinishedEventOpensNoLevelAndKeepsItsIndex) {
  Prepare("0:30");
  // Index 30 lies one past the last stop, stop29, which is how a finished event is stored.
  User().eventData.dataEventLove = {.level_index = 30, .get_reward = true, .show_popup = true};
  OpenMap("bare_love");
  Map().OpenCurrentLevel();
  // The click handler is called directly, so the refusal has to come from the node and not from a
  // blocked tap.
  At("stop29").Get<ItemSelectLevel>()->ClickMe();
  EXPECT_FALSE(IsShown("level_start"));
  EXPECT_FALSE(IsShown("current_marker"));
  EXPECT_EQ(User().eventData.dataEventLove.level_index, 30);
}

}  // namespace
}  // namespace zaffrin
