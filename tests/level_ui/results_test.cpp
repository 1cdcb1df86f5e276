/*
 * Tests what the end of a level does: pay, stars, prizes and opened levels after a win, hearts,
 * advice and replay after a loss, and the separate panels of events. Tests compare the player's
 * data with a copy taken before the end and with the figures on the panel. Several end the game
 * before the results show and start it again, to prove that a win is already saved by then and is
 * not counted twice.
 */
#include "level_ui/results/end_game_control.h"

#include "core/tables/event_tables.h"
#include "events/weekly/weekly_test.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/shift_test.h"
#include "platform/store.h"
#include "services/services_test.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using ResultsTest = ShiftTest;

class GoalKindTest : public ShiftTest, public testing::WithParamInterface<int> {};

TEST_P(GoalKindTest, AWinPaysWhatItsPanelShows) {
  // The crazy combo leaves time to pour the next juice.
  Play(GetParam(), "{}", {Booster::kCrazyCombo});
  // A copy, so that it keeps the state from before the win while Player() moves on.
  const PublicData before = Player();
  Win();
  ASSERT_TRUE(IsOnTop("results"));
  EXPECT_GT(Coins(), before.Coin[0]);
  EXPECT_EQ(Coins() - before.Coin[0], Figure("coins") + Figure("combo_bonus"));
  EXPECT_EQ(Player().Gem - before.Gem, Figure("gems"));
  EXPECT_EQ(Record(GetParam()).highScore, Coins() - before.Coin[0]);
  EXPECT_EQ(Lives::Count(), 5);

  const int coins = Coins();
  // Tapped twice and then left for 5 seconds, so that pay repeated by the second tap or after
  // leaving would show.
  TapTwice("EndGameControl::SLM");
  WaitForScene("selectmap0");
  Wait(5);
  EXPECT_EQ(Coins(), coins);
}
// Range leaves out its end, so this runs levels 24, 25, 26 and 27.
INSTANTIATE_TEST_SUITE_P(Results, GoalKindTest, testing::Range(24, 28));

TEST_F(ResultsTest, AWinOpensTheNextLevelAndItsPrizesSurviveAQuitFromThePanel) {
  Play(kGold);
  const PublicData before = Player();
  Win();
  EXPECT_TRUE(IsShown("win/key") && IsShown("win/ticket") && IsShown("star1") && !IsShown("star2"));
  EXPECT_TRUE(driver.CanTap("EndGameControl::SLM"));
  EXPECT_EQ(DataPlayScenes->newData->key, 1);
  EXPECT_EQ(DataPlayScenes->newData->spoon, 2);
  EXPECT_EQ(DataPlayScenes->newData->ticket, 0);

  // The game starts again with the panel still open, so the checks below read what was saved at
  // the win and not what leaving the panel might add.
  Restart();
  EXPECT_EQ(Player().star, before.star + 1);
  EXPECT_EQ(Stock(StringData::ItemTicket), 1);
  EXPECT_EQ(User().levelSave.curKey, before.datalevel[0].curKey + 1);
  // The won level moves on to 2, and the one after it opens at 1.
  EXPECT_EQ(Record(kGold).indexChil, 2);
  EXPECT_EQ(Record(kGold + 1).indexChil, 1);
}

TEST_F(ResultsTest, AWinIsKeptWhenTheGameEndsBeforeItsResultsShowAndIsPaidOnce) {
  enum class Ending { kNone, kQuitDuringTheJar, kCrashDuringTheJar, kCrashDuringTheTip };
  for (const Ending ending :
       {Ending::kNone, Ending::kQuitDuringTheJar, Ending::kCrashDuringTheJar, Ending::kCrashDuringTheTip}) {
    SCOPED_TRACE(static_cast<int>(ending));
    Play(kGold);
    // The kitty bank's panel comes first, then the chef's tip, and then the results.
    platform::Ads().SetOutcome(platform::AdOutcome::Card);
    const PublicData before = Player();
    // PlayToWin and not Win, as the test has to step in while the panels before the results are
    // up.
    PlayToWin();
    WaitUntil([this] { return IsShown("kitty_panel"); }, 5);
    if (ending == Ending::kCrashDuringTheTip) {
      // As soon as the tip is up.
      WaitUntil([this] { return driver.CanTap("AdCard::Close"); });
    } else {
      Wait(0.1);
      EXPECT_FALSE(IsShown("results/win"));
    }
    if (ending == Ending::kNone) {
      Tap("AdCard::Close");
      WaitUntil([this] { return driver.CanTap("EndGameControl::SLM"); });
      // Gives the results time to pay a second time, if they did, before the coins are compared
      // with the panel.
      Wait(2.5);
      EXPECT_EQ(Coins() - before.Coin[0], Figure("coins") + Figure("combo_bonus")) << "paid once";
      EXPECT_TRUE(IsShown("star1") && !IsShown("star2"));
      TapTwice("EndGameControl::SLM");
      WaitForScene("selectmap0");
    } else {
      // Both crashes kill the game first; the quit goes through Restart alone.
      if (ending != Ending::kQuitDuringTheJar) driver.Kill();
      Restart();
    }
    EXPECT_GT(Coins(), before.Coin[0]);
    EXPECT_EQ(Player().star, before.star + 1);
    EXPECT_EQ(Record(kGold).indexChil, 2);
    EXPECT_EQ(Record(kGold + 1).indexChil, 1);
    EXPECT_EQ(User().levelSave.levelUnlock, kGold);
  }
}

TEST_F(WeeklyTest, AWinsWeeklyCountIsKeptWhenTheGameEndsBeforeItsResultsShowAndIsCountedOnce) {
  struct Case {
    const char* day;
    // A function and not a value, so that the count is read anew from the event data after a
    // restart.
    int (*count)();
    const char* badge;  ///< the badge's count on the results, once it has filled; none for Rovu's pieces
    const char* shows;
  };
  const Case cases[] = {
      {kSpinDay, [] { return Events().dataEventGameSpin.countWin; }, "spin_badge/progress/bar/label", "1/1"},
      {kSugarDay, [] { return Events().dataEventGameSugar.countWin; }, "sugar_badge/progress/bar/label", "1/2"},
      {kRovuDay, [] { return Events().dataEventGameRovuDelight.index; }, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    for (const bool crash : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.day << (crash ? ", crash during the kitty bank" : ", on to the results"));
      PlayOn(c.day, kGold);
      ASSERT_EQ(c.count(), 0);
      PlayToWin();
      WaitUntil([this] { return IsShown("kitty_panel"); }, 5);
      if (crash) {
        Wait(0.1);
        ASSERT_FALSE(IsShown("results/win"));
        driver.Kill();
        Restart();
        EXPECT_EQ(c.count(), 1);
        continue;
      }
      WaitUntil([this] { return driver.CanTap("EndGameControl::SLM"); });
      Wait(2.5);
      EXPECT_EQ(c.count(), 1) << "counted once";
      if (c.badge) {
        EXPECT_EQ(TextAt(c.badge), c.shows);
      }
      // The pay goes by the Rovu pieces held before the win, which were none.
      EXPECT_FALSE(IsShown("coins/streak"));
    }
  }
}

TEST_F(ResultsTest, TheTipAfterAWinGoesByThePlayersLevelBeforeIt) {
  for (const bool spared : {true, false}) {
    Play(kGold);
    // A player who has won the levels before this one, and reaches the first with interstitials by winning it.
    const int level = Player().levelMax = kGold - 1;
    // The win lifts levelMax from kGold - 1 to at least kGold. A threshold of kGold is then
    // reached, yet must bring no tip, because the level before the win decides; a threshold of
    // kGold - 1 was met already and brings one.
    RemoteConfigController::instance->level_ads_force = spared ? level + 1 : level;
    platform::Ads().SetOutcome(platform::AdOutcome::Card);
    PlayToWin();
    ASSERT_GT(Player().levelMax, level);
    WaitUntil([this] { return driver.CanTap("EndGameControl::SLM") || driver.CanTap("AdCard::Close"); });
    EXPECT_EQ(driver.CanTap("AdCard::Close"), !spared);
  }
}

TEST_F(ResultsTest, AStagesLastLevelGivesOneStarAndOpensNothing) {
  Play(kLastOfStage);
  const int stars = Player().star;
  Win();
  EXPECT_EQ(Player().star, stars + 1);
  // The next level belongs to another stage, so it stays closed and levelMax does not pass this
  // one.
  EXPECT_EQ(Player().levelMax, kLastOfStage);
  EXPECT_EQ(Record(kLastOfStage + 1).indexChil, DataLevel::kClosed);
}

TEST_F(ResultsTest, AFinishedLevelPaysCoinsAlone) {
  Play(kGold);
  Record(kFinishedTier).indexChil = DataLevel::kFinished;
  Enter(kFinishedTier);
  const PublicData before = Player();
  Win();
  EXPECT_GT(Coins(), before.Coin[0]);
  EXPECT_EQ(std::tie(Player().Gem, Player().GemEarn, Player().star), std::tie(before.Gem, before.GemEarn, before.star));
  EXPECT_EQ(DataPlayScenes->isFinishExtra, kFinishedTier - 1);
}

TEST_F(ResultsTest, ThePriceDoublerAndTheStreakRaiseThePayAndTheAdPaysOnce) {
  Play(kLikes, R"({"publicData": {"countAdsx2Coin": 5}})", {Booster::kPriceDoubler});
  UIControl::instance->endGameControl->indexEventRovu = 1;
  // Starting from zero makes the balance equal to the pay itself.
  Coins() = 0;
  Win();
  // The target times a price of 7, doubled by the booster, plus the combo, which is not doubled.
  // The streak then adds a tenth, rounded down: a score of 148 would pay 148 + 14 = 162, while
  // highScore keeps 148.
  const int score = game().curTarget() * 7 * 2 + game().curValueCombo();
  EXPECT_EQ(Coins(), score + score / 10);
  EXPECT_EQ(Record(kLikes).highScore, score);

  Coins() = 0;
  TapTwice("EndGameControl::Double");
  Wait(2);
  // The ad pays the plain score without the streak's tenth, and once although the button was
  // tapped twice.
  EXPECT_EQ(Coins(), score);
  EXPECT_EQ(Figure("doubled"), score);
  EXPECT_EQ(Player().countAdsx2Coin, 4);
  EXPECT_FALSE(driver.CanTap("EndGameControl::Double"));
}

TEST_F(ResultsTest, TheNinthLevelPointsOutTheAdForMoreCoins) {
  Play(9, R"({"publicData": {"countAdsx2Coin": 5, "tutorial": {"tutx2coin": 0}}})");
  platform::Ads().SetOutcome(platform::AdOutcome::Card);
  Coins() = 0;
  PlayToWin();
  Wait(1);
  Tap("AdCard::Close");
  // The spotlight lies on the button for the ad, which pays the score again, so the balance ends
  // at twice highScore.
  Tap(kSpotlight);
  Wait(6);
  TapTwice("EndGameControl::Greate");
  WaitUntil([] { return engine::SceneName() == "selectmap0"; });
  EXPECT_EQ(Coins(), 2 * Record(9).highScore);
}

TEST_F(ResultsTest, TheThirdLossInARowBringsAdvice) {
  // Two losses in a row are already on record, so this one is the third, and the advice sets the
  // count back to 0.
  Play(kGold, R"({"publicData": {"tutorial": {"thualientiep": 2, "choilientiep": 2}}})");
  Lose();
  EXPECT_TRUE(Says("tut_lose2"));
  Tap(kSpotlight);
  EXPECT_EQ(engine::TimeScale(), 0);
  EXPECT_EQ(Player().tutorial.thualientiep, 0);
  EXPECT_TRUE(driver.CanTap("EndGameControl::InitReplay"));
}

TEST_F(ResultsTest, ALossCostsOneHeartHoweverItIsLeft) {
  Play(kGold, R"({"publicData": {"tutorial": {"thualientiep": 0, "choilientiep": 0}}})");
  Fail();
  TapTwice("NotiEndGame::close");
  Wait(0.5);
  EXPECT_THAT(TextAt("reached"), testing::EndsWith(" / 5"));
  Tap("EndGameControl::InitReplay");
  // Closes only the replay popup; two more presses leave the level. Nothing on this path may
  // charge a second heart.
  driver.Back();
  EXPECT_TRUE(IsShown("lose"));
  driver.Back();
  driver.Back();
  EXPECT_TRUE(IsLeaving());
  EXPECT_EQ(Lives::Count(), 4);
  EXPECT_EQ(Record(kGold).lose_number, (std::array{1, 0, 0, 0}));
  EXPECT_EQ(platform::Store().GetInt("level_fail_total2"), 1);
}

TEST_F(ResultsTest, ATapBesideTheReplayPopupClosesItButNotThePanels) {
  Play(kGold, R"({"publicData": {"tutorial": {"thualientiep": 0, "choilientiep": 0}}})");
  Lose();
  constexpr engine::Vec2 kBeside{60, 60};
  driver.TapAt(kBeside);
  EXPECT_TRUE(IsShown("lose") && !IsLeaving());
  Tap("EndGameControl::InitReplay");
  driver.TapAt({640, 270});  // the popup's own heading
  Wait(1);
  EXPECT_TRUE(IsOnTop("replay"));
  driver.TapAt(kBeside);
  Wait(1);
  EXPECT_TRUE(IsOnTop("results") && IsShown("lose"));
  driver.TapAt(kBeside);
  Wait(1);
  EXPECT_TRUE(IsOnTop("results") && !IsLeaving());
  EXPECT_EQ(engine::TimeScale(), 0);
}

TEST_F(ResultsTest, ANewPlayerIsAdvisedAndCanReplayTheFirstLevel) {
  Launch();
  Enter(1);
  WaitForOrders(1);
  Serve("juice");
  // The advice comes during play here, after the first dish, so it is tapped away before the level
  // is lost.
  WaitUntil([this] { return Says("tut_lose2"); });
  Tap(kSpotlight);
  Lose();
  Tap("EndGameControl::InitReplay");
  Tap("EndGameControl::Replay");
  WaitUntil([this] { return !IsLeaving() && Popups().empty(); });
  EXPECT_EQ(Lives::Count(), 4);
  // Back at the value the level starts with, so the replay carries nothing over from the lost try.
  EXPECT_EQ(game().countValueViewT1(), game().baseMap->valueType1);
}

TEST_F(ResultsTest, ReplayNeedsALifeAndStartsWithTheChosenBoosters) {
  Play(kGold, R"({"publicData": {"heart": 1, "timeunheart": "03/04/2031 15:45:00"}})");
  Stock(StringData::ItemBurnProofer) = 2;
  Lose();
  // Created after the loss, so that it tallies the replay and not the first game.
  MissionTally missions;
  Tap("EndGameControl::InitReplay");
  Tap("BoosterCells::ClickItem(0)");
  Tap("EndGameControl::Replay");
  // The loss took the last heart, so Replay asks for one and the ad gives it. The detour keeps the
  // chosen booster, which is charged once: a stock of 2 becomes 1.
  Tap("GetmoreHeart::videoAds");
  WaitUntil([this] { return IsOnTop("replay"); });
  EXPECT_EQ(engine::TimeScale(), 0);
  Tap("EndGameControl::Replay");
  WaitUntil([this] { return !IsLeaving() && Popups().empty(); });
  EXPECT_TRUE(game().IsBoosterOn(Booster::kBurnProofer));
  EXPECT_EQ(Stock(StringData::ItemBurnProofer), 1);
  EXPECT_EQ(missions.counts["play_level"], 1) << "a replay is a level played";
  EXPECT_EQ(missions.counts["use_countitem0"], 1) << "and its booster is used";
  EXPECT_EQ(Lives::Count(), 1);
}

TEST_F(ResultsTest, AnEventsLevelEndsOnItsOwnPanel) {
  Play(kGold, R"({"eventData": {"dataEventFoodCourt": {"countFoodCourt": 5}}})");
  EventData& events = User().eventData;
  const struct {
    const char* event;
    const char* panel;
    // Refers to the live counter, which is why the loop copies it into progress_before ahead of
    // each game.
    const int& progress;
  } cases[] = {{kFoodCourt, "food_court_end", events.dataEventFoodCourt.countFoodCourt},
               {kLoveEvent, "love_end", events.dataEventLove.level_index},
               {kHalloween, "halloween_end", events.dataHalloween.level_index}};
  DataBaseFoodCourt::instance->emplace();
  User().useHeartEvent = true;
  const int coins = Coins();
  for (const auto& [event, panel, progress] : cases) {
    for (const bool won : {true, false}) {
      Enter(kGold);
      game().nameEvent = event;
      const int progress_before = progress;
      const int stamina = Player().staminaEvent.stamina;
      won ? Win() : Lose();
      EXPECT_TRUE(IsOnTop(panel));
      // won counts as 1 or 0: a win moves the progress by one and leaves the stamina alone, a loss
      // does the reverse.
      EXPECT_EQ(progress - progress_before, won);
      EXPECT_EQ(stamina - Player().staminaEvent.stamina, !won);
      EXPECT_EQ(driver.CanTap("UIHalloweenEndGame::Replay"), event == kHalloween && !won);
      EXPECT_EQ(IsShown("track/taken1") && !IsShown("track/taken2"), event == kFoodCourt);
    }
  }
  EXPECT_EQ(Coins(), coins);
}

TEST_F(ResultsTest, AnEventsWinIsKeptWhenTheGameEndsDuringTheTipBeforeItsPanel) {
  const struct {
    const char* event;
    // A function, so that the counter is looked up again in User()'s data after the restart.
    int& (*progress)(EventData&);
  } cases[] = {{kFoodCourt, [](EventData& events) -> int& { return events.dataEventFoodCourt.countFoodCourt; }},
               {kLoveEvent, [](EventData& events) -> int& { return events.dataEventLove.level_index; }},
               {kHalloween, [](EventData& events) -> int& { return events.dataHalloween.level_index; }}};
  for (const auto& [event, progress] : cases) {
    SCOPED_TRACE(event);
    Play(kGold);
    DataBaseFoodCourt::instance->emplace();
    User().useHeartEvent = true;
    game().nameEvent = event;
    platform::Ads().SetOutcome(platform::AdOutcome::Card);
    const int before = progress(User().eventData);
    PlayToWin();
    WaitUntil([this] { return driver.CanTap("AdCard::Close"); });
    // The tip is still up here, so the game dies before the event's own panel could save anything.
    Wait(0.1);
    driver.Kill();
    Restart();
    EXPECT_EQ(progress(User().eventData), before + 1);
  }
}

}  // namespace
}  // namespace zaffrin
