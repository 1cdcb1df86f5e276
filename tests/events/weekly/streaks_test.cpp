/*
 * Checks the streaks of two weekly events: wins that fill a cake until its reward box opens, and
 * Rovu pieces that raise the pay and bring a free booster. SugarAt and RovuAt write a streak into
 * the save, a level is then won, lost or left, and the counters are read back through Events().
 * The counters change as the level ends, while a box opens on the way out, so the order of the
 * checks matters.
 */
#include "events/weekly/weekly_test.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/end_game_control.h"

namespace zaffrin {
namespace {

constexpr char kClaim[] = "OpenBox::ClaimReward(1)";

// SugarAt(0, 1) puts the first cake, counted from zero, at one win.
std::string SugarAt(int cake, int wins) {
  return fmt::format(R"({{"eventData": {{"dataEventGameSugar": {{"indexCake": {}, "countWin": {}}}}}}})", cake, wins);
}
std::string RovuAt(int pieces) {
  return fmt::format(R"({{"eventData": {{"dataEventGameRovuDelight": {{"index": {}}}}}}})", pieces);
}

TEST_F(WeeklyTest, TheWinThatReachesACakeOpensItsBoxOnTheWayOut) {
  PlayOn(kSugarDay, kGold, SugarAt(0, 1));
  Win();
  EXPECT_EQ(TextAt("sugar_badge/progress/bar/label"), "2/2");
  // Taken after the win, so that the difference is the box's content alone.
  const int gems = Player().Gem;
  TapTwice("EndGameControl::SLM");
  EXPECT_EQ(Popups().back(), "reward_box");
  // The next cake is current as soon as the box opens, before Claim.
  EXPECT_EQ(Events().dataEventGameSugar.indexCake, 1);
  Tap(kClaim);
  WaitForScene("selectmap0");
  EXPECT_EQ(Player().Gem, gems + 10);
  EXPECT_TRUE(User().HasUnlimitedHearts());
  EXPECT_EQ(Events().dataEventGameSugar.countWin, 0);
}

TEST_F(WeeklyTest, ALossEmptiesTheCakeInTheOvenButNeverOneThatWasReached) {
  struct Case {
    // Wins in the save before the loss, wins left after it, and whether a box opens on leaving.
    // The first cake takes two wins, so 1 falls to 0 while 2 is kept.
    int wins;
    int left;
    bool box;
  };
  for (const Case& c : {Case{1, 0, false}, Case{2, 2, true}}) {
    SCOPED_TRACE(c.wins);
    PlayOn(kSugarDay, kGold, SugarAt(0, c.wins));
    Lose();
    Wait(2);
    EXPECT_EQ(Events().dataEventGameSugar.countWin, c.left);
    TapTwice("EndGameControl::Greate");
    if (c.box) {
      // A quit left this cake unopened; it opens now instead of the map.
      EXPECT_EQ(Popups().back(), "reward_box");
      EXPECT_EQ(Events().dataEventGameSugar.indexCake, 1);
    } else {
      WaitForScene("selectmap0");
    }
  }
}

TEST_F(WeeklyTest, RovuPiecesRaiseThePayAndThreeGiveTheCrazyComboFree) {
  Launch({.now = kRovuDay, .progress = "0:20", .save = RovuAt(3)});
  ToMap();
  CloseMapPopups();
  Tap("level21");
  EXPECT_TRUE(IsShown("rovu_badge"));
  EXPECT_TRUE(IsShown("level_start/booster_cells/cells/booster2/gift"));
  Tap("PopUpSelectMap::Play");
  WaitForScene("Restaurent1");
  EXPECT_TRUE(game().IsBoosterOn(Booster::kCrazyCombo));
  EXPECT_EQ(Stock(StringData::ItemCrazyCombo), 0);
}

TEST_F(WeeklyTest, AWinAddsAPieceAndALossDropsThemAll) {
  PlayOn(kRovuDay, kGold, RovuAt(1));
  // Emptied so that the total after the win is this level's pay.
  Coins() = 0;
  Win();
  EXPECT_EQ(Events().dataEventGameRovuDelight.index, 2);
  // Still the count from before the win, and the pay follows it: one piece adds a tenth, rounded
  // down, so 255 becomes 280.
  EXPECT_EQ(UIControl::instance->endGameControl->indexEventRovu, 1);
  const int score = Record(kGold).highScore;
  EXPECT_EQ(Coins(), score + score / 10);

  PlayOn(kRovuDay, kGold, RovuAt(2));
  Lose();
  EXPECT_EQ(Events().dataEventGameRovuDelight.index, 0);
}

TEST_F(WeeklyTest, LeavingALevelWarnsOfTheStreakAndOnlyLeavingLosesIt) {
  PlayOn(kRovuDay, kGold, RovuAt(2));
  Tap("UIControl::OpenPause");
  Tap("UIControl::ConfirmQuit");
  EXPECT_TRUE(IsShown("weekly_character/text_box/rovu_text"));
  // Backing out of the warning must leave the pieces alone; confirming it further down drops them.
  Tap("UIControl::CloseQuit");
  Wait(0.5);
  EXPECT_FALSE(IsShown("weekly_character/text_box"));
  EXPECT_EQ(Events().dataEventGameRovuDelight.index, 2);

  Tap("UIControl::ConfirmQuit");
  TapTwice("UIControl::WorldMapBt");
  WaitForScene("selectmap0");
  EXPECT_EQ(Events().dataEventGameRovuDelight.index, 0);
}

TEST_F(WeeklyTest, DecliningTheRescueShowsWhatTheLossTakesBesideTheLosePanel) {
  PlayOn(kRovuDay, kGold, RovuAt(2));
  Fail();
  TapTwice("NotiEndGame::close");
  Wait(1);
  EXPECT_TRUE(IsShown("results/lose"));
  EXPECT_TRUE(IsShown("weekly_character/text_box/rovu_text"));
  EXPECT_FALSE(IsShown("results/lose/chef")) << "Rovu stands in the chef's place";
  EXPECT_EQ(Events().dataEventGameRovuDelight.index, 0);
}

TEST_F(WeeklyTest, ThePopupOverTheResultsHandsTheBackKeyBackToThem) {
  PlayOn(kRovuDay, kGold);
  Win();
  Tap("IconRovuEvent::ClickButton");
  EXPECT_EQ(Popups().back(), "rovu_popup");
  EXPECT_FALSE(IsShown("results/win"));
  // The win brought the first piece, so one slot is full and the second is empty.
  EXPECT_TRUE(IsShown("rovu_popup/slots/slot1/full"));
  EXPECT_FALSE(IsShown("rovu_popup/slots/slot2/full"));
  driver.Back();
  Wait(1);
  EXPECT_TRUE(IsShown("results/win"));
  EXPECT_EQ(Popups().back(), "results");
  driver.Back();
  WaitForScene("selectmap0");
}

}  // namespace
}  // namespace zaffrin
