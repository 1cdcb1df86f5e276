/*
 * Plays levels in the weekly events and follows the wheel, and the last cake, from the end of a
 * level to the paid prize. The saves set the wheel's counters, so a test knows whether the coming
 * stop is a jackpot. ClickStop updates those counters at once, but the prize arrives later, when
 * the wheel has come to rest or at the next start after a quit. The tests therefore read Events()
 * right after the stop and the player's holdings further on.
 */
#include "core/rewards/reward.h"
#include "events/weekly/weekly_test.h"
#include "events/wheel/jackpot.h"
#include "events/wheel/spin_ui_control.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/end_game_control.h"

namespace zaffrin {
namespace {

/// The first wheel of the week stops on its jackpot.
constexpr char kJackpotFirst[] =
    R"({"eventData": {"dataEventGameSpin": {"indexJackPot": 0, "nextTimeCanJackpot": 0}}})";

// The parameter says whether the game is quit while the wheel is still turning.
class WheelTest : public WeeklyTest, public testing::WithParamInterface<bool> {};

TEST_P(WheelTest, AWinOpensTheWheelWhichPaysItsJackpotOnceEvenAfterAQuitMidTurn) {
  const bool quitWhileTurning = GetParam();
  PlayOn(kSpinDay, kGold, kJackpotFirst);
  Win();
  const int gems = Player().Gem;
  EXPECT_TRUE(IsShown("results/weekly_badges/spin_badge"));
  EXPECT_EQ(TextAt("spin_badge/progress/bar/label"), "1/1");
  EXPECT_EQ(Events().dataEventGameSpin.countWin, 1);

  TapTwice("EndGameControl::SLM");
  EXPECT_EQ(Popups().back(), "wheel");
  // The way to the map is held back until the wheel is done.
  EXPECT_FALSE(IsLeaving());
  driver.Back();  // does nothing while the wheel is open
  EXPECT_EQ(Popups().back(), "wheel");
  Tap("SpinUIControl::ClickStop");
  Wait(0.5);
  // The spin is spent at the stop, before the wheel has come to rest.
  const DataEventGameSpin& spin = Events().dataEventGameSpin;
  // The wheel number goes from 0 to 1, the win that paid for the spin is used up, and one more
  // spin is counted.
  EXPECT_EQ(std::tuple(spin.indexSpin, spin.countWin, spin.countTimeNoJackPot), std::tuple(1, 0, 1));
  EXPECT_GE(spin.nextTimeCanJackpot, 15);
  EXPECT_LT(spin.nextTimeCanJackpot, 25);
  EXPECT_EQ(Player().Gem, gems);

  // The first restart pays the jackpot that the quit left owing, and the second must find nothing
  // more to pay.
  if (quitWhileTurning) {
    Restart();
    EXPECT_EQ(Player().Gem, gems + 100);
    ToMap();
    Restart();
    EXPECT_EQ(Player().Gem, gems + 100);
    return;
  }
  // The button can be tapped once the wheel has stopped. The gems are in by then, so Claim adds
  // none.
  WaitUntil([&] { return driver.CanTap("SpinUIControl::EndJackPot"); });
  EXPECT_EQ(Player().Gem, gems + 100);
  EXPECT_EQ(TextAt("wheel/claim/label"), "Claim");
  Tap("SpinUIControl::EndJackPot");
  WaitForScene("selectmap0");
  Restart();
  EXPECT_EQ(Player().Gem, gems + 100);
  EXPECT_EQ(Events().dataEventGameSpin.indexSpin, 1);
}
INSTANTIATE_TEST_SUITE_P(Weekly, WheelTest, testing::Bool());

TEST_F(WeeklyTest, AWheelStillDueAfterALossOpensFromTryAgainInPlaceOfTheBoosters) {
  // The win in the save already pays for a wheel, so the loss that follows does not keep it from
  // opening.
  PlayOn(kSpinDay, kGold, R"({"eventData": {"dataEventGameSpin": {"countWin": 1, "indexJackPot": 0,
                               "nextTimeCanJackpot": 0}}})");
  Lose();
  EXPECT_TRUE(IsShown("results/weekly_badges/spin_badge"));
  TapTwice("EndGameControl::InitReplay");
  EXPECT_EQ(Popups().back(), "wheel");
  EXPECT_FALSE(IsShown("replay") || IsShown("lose"));
  EXPECT_EQ(engine::TimeScale(), 1);
  Tap("SpinUIControl::ClickStop");
  WaitUntil([&] { return driver.CanTap("SpinUIControl::EndJackPot"); });
  Tap("SpinUIControl::EndJackPot");
  // Try Again was tapped, yet the wheel leads to the map and not to a new attempt.
  WaitForScene("selectmap0");
}

TEST_F(WeeklyTest, AnItemTilePaysWhatItShowsAndTheNextWheelNeedsTwoWins) {
  // The jackpot waits for the second wheel.
  PlayOn(kSpinDay, kGold, R"({"eventData": {"dataEventGameSpin": {"indexJackPot": 1, "nextTimeCanJackpot": 1}}})");
  Win();
  TapTwice("EndGameControl::SLM");
  Tap("SpinUIControl::ClickStop");
  // Read while the results scene still exists, since the wheel goes away with it.
  const int tile = engine::SceneRoot().Find("wheel")->Get<SpinUIControl>()->indexRewarded;
  ASSERT_GE(tile, 1);
  // A copy made before the wheel has paid, to measure the prize against.
  const PublicData before = Player();
  WaitForScene("selectmap0");
  // The 0 is the wheel that was just spun; indexSpin has moved on to 1 by now.
  const Reward prize = WheelPrize(0, tile);
  // Unlimited hearts are running time and not a stock, so they are checked through the user.
  if (prize.kind == StringData::ItemInfinitHeart) {
    EXPECT_TRUE(User().HasUnlimitedHearts());
  } else {
    EXPECT_EQ(Player().Item[prize.kind], before.Item[prize.kind] + prize.amount);
  }
  EXPECT_EQ(Player().Gem, before.Gem);
  EXPECT_EQ(Events().dataEventGameSpin.indexSpin, 1);
}

TEST_F(WeeklyTest, AThirdWheelJackpotDrawsTheNextFromTenCandidatesAndTheTierStaysAtItsTop) {
  PlayOn(kSpinDay, kGold, R"({"eventData": {"dataEventGameSpin": {"indexSpin": 2, "countWin": 3, "indexJackPot": 2,
                               "countTimeNoJackPot": 30, "nextTimeCanJackpot": 30}}})");
  Win();
  const int gems = Player().Gem;
  TapTwice("EndGameControl::SLM");
  Tap("SpinUIControl::ClickStop");
  const DataEventGameSpin& spin = Events().dataEventGameSpin;
  // One of the ten candidates has been drawn and taken off the list.
  EXPECT_EQ(spin.listJackPockCanopen.size(), 9u);
  EXPECT_TRUE(spin.indexJackPot == 0 || spin.indexJackPot == 1);
  EXPECT_GE(spin.nextTimeCanJackpot, 15);
  EXPECT_LT(spin.nextTimeCanJackpot, 45);
  EXPECT_EQ(std::tuple(spin.indexSpin, spin.countTimeNoJackPot), std::tuple(3, 31));
  WaitUntil([&] { return driver.CanTap("SpinUIControl::EndJackPot"); });
  EXPECT_EQ(Player().Gem, gems + 1000);
}

TEST_F(WeeklyTest, TheFifthCakeEndsTheEventAndNoBoxFollowsIt) {
  PlayOn(kSugarDay, kGold, R"({"eventData": {"dataEventGameSugar": {"indexCake": 4, "countWin": 8}}})");
  Win();
  TapTwice("EndGameControl::SLM");
  EXPECT_EQ(Popups().back(), "reward_box");
  const DataEventGameSugar& sugar = Events().dataEventGameSugar;
  // Cakes count from zero, so 4 is the fifth. Its ninth win sets isCollect, and indexCake stays at
  // 4 as there is no next cake.
  EXPECT_EQ(std::tuple(sugar.indexCake, sugar.countWin, sugar.isCollect), std::tuple(4, 9, true));
  Tap("OpenBox::ClaimReward(1)");
  WaitForScene("selectmap0");

  // Starts from the finished state: a further win leaves the count at 9 and the way out leads
  // straight to the map.
  PlayOn(kSugarDay, kGold,
         R"({"eventData": {"dataEventGameSugar": {"indexCake": 4, "countWin": 9, "isCollect": true}}})");
  Win();
  EXPECT_EQ(TextAt("sugar_badge/progress/bar/label"), "9/9");
  TapTwice("EndGameControl::SLM");
  WaitForScene("selectmap0");
  EXPECT_EQ(Events().dataEventGameSugar.countWin, 9);
}

}  // namespace
}  // namespace zaffrin
