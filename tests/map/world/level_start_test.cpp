/*
 * Exercises the popup that opens when a level is tapped on the map, and the tutorial hints that
 * lead to it or wait on the map. Most tests load a save with Prepare, change player data while the
 * start screen is still up, then open the map and act by taps; Arrive joins these steps where
 * nothing has to change in between. Results are read from the screen and from shared state,
 * chiefly DataPlayScenes and Player(). Node names count from one while saved indexes count from
 * zero, so "level4" is index 3.
 */
#include "core/lives/lives.h"
#include "core/tutorial/tutorial_control.h"
#include "map/level_start/booster_advice.h"
#include "map/world/map_test.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kHintTarget[] = "TutorialControl::ClickButton";

// Ids come in the order of the customer list and are not sorted, so the exact matches below also
// pin that order.
std::vector<int> LineUp() {
  std::vector<int> ids;
  for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
    if (customer.selected) ids.push_back(customer.id);
  }
  return ids;
}

TEST_F(MapTest, PlayHandsTheLevelAndTheChosenBoostersOverAndTakesNoHeart) {
  Prepare("0:20");
  Player().Item[StringData::ItemBurnProofer] = 1;
  OpenMap();
  TapInView("level3");
  Tap("booster0");
  driver.Back();
  EXPECT_FALSE(IsShown("level_start"));
  TapInView("level4");
  // The booster chosen for level3 must not carry over to the next level that is opened.
  EXPECT_THAT(DataPlayScenes->listBoots, testing::Each(0));
  Tap("booster0");
  Tap("PopUpSelectMap::Play");
  EXPECT_THAT(DataPlayScenes->listBoots, ElementsAre(1, 0, 0, 0, 0));
  WaitForScene("Restaurent1");
  EXPECT_EQ(DataPlayScenes->level, 3);
  EXPECT_EQ(DataPlayScenes->typeWorld, "World1");
  // Entering the restaurant leaves the hearts full; none is taken at the start of a level.
  EXPECT_EQ(Player().heart, kMaxHearts);
}

TEST_F(MapTest, WithNoHeartPlayWaitsUntilOneHasComeBack) {
  Prepare("0:3");
  Player().heart = 0;
  // The next heart is due in 600 seconds, so the skip of 601 below passes it by one second.
  Player().timeunheart = TimeStringIn(std::chrono::minutes(10));
  OpenMap();
  Tap("level4");
  Tap("PopUpSelectMap::Play");
  EXPECT_THAT(Popups(), ElementsAre("level_start", "heart_top_up"));
  // Back closes the top popup alone. The level popup stays beneath it, and the same Play button is
  // tapped again.
  driver.Back();
  driver.Skip(601);
  Tap("PopUpSelectMap::Play");
  WaitForScene("Restaurent1");
}

TEST_F(MapTest, ThePopupShowsTheTierToPlayAndNothingOfTheLevelBefore) {
  Arrive("0:3");
  const auto& levels = User().World().listBaseMap;
  TapInView("level4");
  EXPECT_TRUE(IsShown("tier1/key"));
  // The goal comes from the level table, so a change of balance does not break the test.
  const std::string goal = std::to_string(levels[3].baseMap[0].valueTarget);
  EXPECT_EQ(TextAt("rows/goal/value"), goal);
  // Taps on the goal toggle the tip. An odd number of them leaves it open, which lets the check on
  // level1 prove that a new level starts with it closed.
  for (const bool shown : {true, false, true}) {
    Tap("PopUpSelectMap::ClickGoal0");
    EXPECT_EQ(IsShown("goal_tip"), shown);
  }
  EXPECT_THAT(At("goal_tip/words").Get<engine::Text>()->text(), HasSubstr(goal));
  Tap("PopUpSelectMap::Close");

  TapInView("level1");
  EXPECT_FALSE(IsShown("goal_tip"));
  EXPECT_FALSE(IsShown("tier1/key"));
  EXPECT_EQ(ClipOf("tiers/tier2"), "cur");
  // The first tier of level1 is already won, so the popup shows tier index 1.
  EXPECT_EQ(TextAt("rows/goal/value"), std::to_string(levels[0].baseMap[1].valueTarget));
}

TEST_F(MapTest, TheLineUpIsFittedToItsPlacesAndAnAdAddsOne) {
  Arrive("0:4");
  auto& customers = User().dataCustomer.listCustomerDatas;
  // With customer 10 alone selected, opening the popup has to fill the four other places of five,
  // and it keeps 10.
  for (CustomerData& customer : customers) customer.selected = customer.id == 10;
  TapInView("level5");
  EXPECT_THAT(LineUp(), ElementsAre(1, 2, 7, 8, 10));

  // An ad closed early adds no place: the limit is still 5 afterwards. The rewarded one then
  // brings in customer 9 as the sixth.
  platform::Ads().SetOutcome(platform::AdOutcome::Close);
  Tap("PopUpSelectMap::UnlockNewSlot");
  Wait(1);
  EXPECT_EQ(User().dataCustomer.maxCustomer, 5);
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Wait(5);
  Tap("PopUpSelectMap::UnlockNewSlot");
  Wait(1);
  EXPECT_THAT(LineUp(), ElementsAre(1, 2, 7, 8, 9, 10));
  EXPECT_FALSE(driver.CanTap("PopUpSelectMap::UnlockNewSlot"));

  driver.Back();
  User().dataCustomer.maxCustomer = 7;
  // Everyone is selected but there are seven places, so the line-up is cut to the first seven, ids
  // 0 to 6.
  for (CustomerData& customer : customers) customer.unlocked = customer.selected = true;
  TapInView("level5");
  EXPECT_THAT(LineUp(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(MapTest, TheAdvisedBoosterFollowsRuleGoalAndWhatIsUnlocked) {
  using enum TypeLevel2;
  using enum TypeLevelTarget;
  Prepare("0:3");
  // An empty optional means that no booster is advised. Neighbouring rows differ in few fields, so
  // a failing one points at the condition that broke.
  const struct {
    int levelMax;
    TypeLevel2 rule;
    TypeLevelTarget goal;
    std::optional<BoosterCell> world, season;
  } cases[] = {
      {10, notFire, gold, {}, {}},
      {11, notTrash, gold, kBurnProofer, kBurnProofer},
      {35, notTrash, like, kInstantCook, kBurnProofer},
      {35, none, like, kInstantCook, {}},
      {35, all, food, {}, kBurnProofer},
      {38, none, combo, {}, kCrazyCombo},
      {38, noAngry, gold, kPriceDoubler, kAutoServing},
      {38, notclickfail, food, {}, kInstantCook},
  };
  for (int row = 0; const auto& [levelMax, rule, goal, world, season] : cases) {
    SCOPED_TRACE(row++);
    // Both functions take the tier as an argument but depend on levelMax in the save, so it is set
    // for each row. No map needs to be open.
    Player().levelMax = levelMax;
    const BaseMap tier{.levelTarget = goal, .typeLevel2 = rule};
    EXPECT_EQ(BoosterAdvice(tier), world);
    EXPECT_EQ(SeasonBoosterAdvice(tier), season);
  }
}

TEST_F(MapTest, HintsPointAtTheSecondAndThirdLevels) {
  for (const int level : {1, 2}) {
    Prepare(fmt::format("0:{}", level));
    Player().tutorial.firstkey2 = 0;
    OpenMap();
    Tap(kHintTarget);
    EXPECT_THAT(Popups(), ElementsAre("level_start"));
    EXPECT_EQ(DataPlayScenes->level, level);
    // One tap both opens the level and ends the hint.
    EXPECT_FALSE(TutorialControl::IsShowing());
  }
}

TEST_F(MapTest, TheHeartHintComesOnceAfterTheFirstLoss) {
  Prepare("0:4");
  platform::Store().SetInt("turheart", 0);
  // The heart must be gone before the map opens, since the hint follows a loss.
  Lives::Spend();
  OpenMap();
  for (const char* words : {"These are your hearts", "a heart comes back"}) {
    // Both pages use the same tap target. Waiting for the words keeps the second tap from landing
    // on the first page.
    WaitUntil(
        [&] { return driver.CanTap(kHintTarget) && testing::Value(Texts(), testing::Contains(HasSubstr(words))); });
    Tap(kHintTarget);
  }
  OpenMap();
  Wait(1);
  EXPECT_FALSE(TutorialControl::IsShowing());
}

TEST_F(MapTest, TheSlotMachineIsTaughtOnceInTheSecondWorldWhileTheTuningKeepsIt) {
  struct Case {
    std::string progress;
    int tuning;
    bool taught;
  };
  // Only the first case meets every condition. The others fall one level short, have a lower
  // tuning value, or are still in the first world.
  for (const auto& [progress, tuning, taught] :
       {Case{"1:9", 3, true}, Case{"1:8", 3, false}, Case{"1:9", 2, false}, Case{"0:40", 3, false}}) {
    SCOPED_TRACE(progress + " " + std::to_string(tuning));
    Prepare(progress);
    // Marks the heart hint as done, so that a hint on screen can only be the one under test.
    platform::Store().SetInt("turheart", 1);
    Player().tutorial.tut_slotmachine = 0;
    RemoteConfigController::instance->show_slot_machine_ads_item = tuning;
    OpenMap();
    Wait(1.5);
    EXPECT_EQ(TutorialControl::IsShowing(), taught);
    // The save is marked as soon as the hint appears, before it is tapped.
    EXPECT_EQ(Player().tutorial.tut_slotmachine, taught ? 1 : 0);
    if (!taught) continue;
    EXPECT_THAT(Texts(), testing::Contains(HasSubstr("Lucky Reels")));
    Tap(kHintTarget);
    EXPECT_FALSE(TutorialControl::IsShowing());
    OpenMap();
    Wait(1.5);
    EXPECT_FALSE(TutorialControl::IsShowing());
  }
}

TEST_F(MapTest, TheReplayHintLeadsThroughThePopupToPlay) {
  Prepare("0:10");
  SetTiers(10, "2");
  Player().tutorial.firstkey1 = 0;
  OpenMap();
  Tap(kHintTarget);
  EXPECT_EQ(DataPlayScenes->level, 10);
  // Going back must not lose the hint. It is still there a second later, and tapping it starts the
  // level.
  driver.Back();
  Wait(1);
  EXPECT_THAT(Texts(), testing::Contains(HasSubstr("Win the second star")));
  Tap(kHintTarget);
  WaitForScene("Restaurent1");
}

TEST_F(MapTest, ABoosterHintWaitsForStockChoosesItAndNeverPointsAtAClosedPopup) {
  Prepare("0:35");
  // The assignment yields a reference to the saved field, so later writes to shown change the save
  // itself.
  int& shown = Player().tutorial.Firstuseiteminstant = 0;
  Player().Item[StringData::ItemInstaCook] = 0;
  OpenMap();
  TapInView("level36");
  // Without stock the hint is not spent, and can still come once the player owns the booster.
  EXPECT_EQ(shown, 0);
  driver.Back();

  Player().Item[StringData::ItemInstaCook] = 1;
  Tap("level36");
  // The popup closes at once, before its hint can appear. The wait then gives a late hint time to
  // show itself wrongly.
  driver.Back();
  Wait(1);
  EXPECT_FALSE(TutorialControl::IsShowing());

  // The short visit may have marked the hint as seen, so it is armed again.
  shown = 0;
  Tap("level36");
  Tap(kHintTarget);
  EXPECT_THAT(DataPlayScenes->listBoots, ElementsAre(0, 0, 0, 1, 0));
}

}  // namespace
}  // namespace zaffrin
