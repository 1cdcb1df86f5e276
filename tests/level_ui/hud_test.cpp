/*
 * Tests the controls around a running level: the pause menu, buying an item, booster advice and
 * the stopping of time under popups. Most tests start a level with Play, press buttons by their
 * handler names or use the back key, then compare time scale, stock, hearts and popups. One feeds
 * in random input and checks each time that the game stands still exactly when something covers
 * it.
 */
#include "level_ui/recommended_booster.h"
#include "level_ui/shift_test.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using HudTest = ShiftTest;

TEST_F(HudTest, BoostersChosenInThePauseMenuStartWhenTheBackKeyClosesIt) {
  Play(kGold);
  Stock(StringData::ItemBurnProofer) = 2;
  for (int visit = 0; visit < 2; ++visit) {
    driver.Back();
    EXPECT_EQ(engine::TimeScale(), 0);
    Tap("BoosterCells::ClickItem(0)");
    driver.Back();
    Wait(0.7);
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_TRUE(IsShown("active_boosters/burn_proofer"));
    // The first visit spends one; the second visit's tap must not spend another, so the stock is 1
    // both times.
    EXPECT_EQ(Stock(StringData::ItemBurnProofer), 1);
  }
}

TEST_F(HudTest, QuittingCostsOneHeartAndCountsNoLoss) {
  Play(kGold);
  Tap("UIControl::OpenPause");
  Tap("UIControl::ChangeMusic");
  EXPECT_TRUE(Player().muteMusic && !Player().muteSound);
  Tap("UIControl::ConfirmQuit");
  TapTwice("UIControl::WorldMapBt");
  WaitForScene("selectmap0");
  EXPECT_EQ(Lives::Count(), 4);
  EXPECT_EQ(Record(kGold).lose_number[0], 0);
}

TEST_F(HudTest, CandyIsBoughtWithTheGameStoppedAndThenUsed) {
  Play(kGold, R"({"publicData": {"Gem": 38}})");
  Tap("UIControl::Candy");
  EXPECT_EQ(engine::TimeScale(), 0);
  driver.Back();
  EXPECT_EQ(engine::TimeScale(), 1);

  Tap("UIControl::Candy");
  TapTwice("buyItemControl::Buy");
  EXPECT_EQ(Player().Gem, 0);
  EXPECT_TRUE(Popups().empty());
  // The button that opened the shop before now uses a candy instead, so time keeps running.
  Tap("UIControl::Candy");
  EXPECT_EQ(Stock(StringData::ItemCandyRain), 2);
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(HudTest, EachPopupRecommendsByItsOwnTable) {
  using enum TypeLevel2;
  using enum TypeLevelTarget;
  constexpr int kNone = -1;
  Launch({.progress = "0:40"});
  const struct {
    TypeLevel2 rule;
    TypeLevelTarget goal;
    BoosterFlags used;
    int pause;
    int replay;
  } cases[] = {{none, gold, {0, 1}, kNone, 1},
               {none, combo, {}, kNone, 2},
               {none, food, {}, 3, 3},
               {notTrash, like, {}, 0, 0},
               {all, gold, {0, 0, 0, 0, 1}, kNone, 0},
               {all, gold, {1, 0, 0, 0, 1}, kNone, kNone},
               {notclickfail, like, {}, kNone, 4}};
  // The fifth and sixth rows differ only in the first flag, and that takes booster 0 out of the
  // replay advice.
  for (const auto& [rule, goal, used, pause, replay] : cases) {
    const BaseMap level{.levelTarget = goal, .typeLevel2 = rule};
    EXPECT_EQ(RecommendedInPause(level, used).value_or(kNone), pause);
    EXPECT_EQ(RecommendedForReplay(level, used).value_or(kNone), replay);
  }
}

TEST_F(HudTest, NoMixOfTapsAndBackKeysLeavesTheGameStoppedWithNothingOpen) {
  Play(kNoAnger, R"({"publicData": {"Gem": 200}})");
  for (int input = 0; input < 600; ++input) {
    if (IsLeaving()) {
      const int level = platform::RandomInt(kGold, kLastOfStage);
      Record(level).indexChil = 1;
      Enter(level);
    }
    const auto targets = driver.Look().targets;
    // Both negative picks mean the back key, so there is something to press even when no target is
    // on the screen.
    const int pick = platform::RandomInt(-2, std::ssize(targets));
    // The targets are not looked up again between presses, so a second one hits the same spot even
    // if the first has changed the screen.
    for (int times = platform::RandomInt(1, 3); times > 0; --times) {
      pick < 0 ? driver.Back() : driver.TapAt(targets[pick].at);
    }
    if (!IsLeaving()) Wait(platform::RandomFloat(0, 1));
    const bool covered = !Popups().empty() || IsShown("tutorial") || IsShown("rule_warning");
    ASSERT_TRUE(IsLeaving() || covered == (engine::TimeScale() == 0)) << "after input " << input;
    ASSERT_GE(Player().Gem, 0);
  }
}

}  // namespace
}  // namespace zaffrin
