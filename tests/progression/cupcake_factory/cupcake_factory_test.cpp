/*
 * Plays the cupcake factory through its map button and popups, then reads the outcome from the
 * player's data and the texts on screen. A collect adds cupcakes up to the level's limit: it is
 * free once the wait is over and starts a new four-hour wait, or costs gems before that. Open()
 * brings a player with a given save to the map and opens the factory. Tests that need another
 * start use Arrive() or Launch() themselves, and Launch() leaves room to change state before
 * GoToMap() triggers what happens on arrival.
 */
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "map/hub/hub_test.h"
#include "progression/cupcake_factory/cup_cake_control.h"
#include "progression/cupcake_factory/cupcake_upgrade.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kCupcakes = StringData::ItemCupCake;
constexpr double kFourHours = 4 * 3600;

class CupcakeFactoryTest : public HubTest {
 protected:
  // The save is JSON laid over a player at progress 0:30, which is past the factory's lock, so the
  // tap opens the factory and not the locked page.
  void Open(std::string save = "{}") {
    Arrive({.progress = "0:30", .save = std::move(save)});
    Tap("CupcakeUpgrade::ClickButton");
  }
  int Stock() const { return Player().Item[kCupcakes]; }
  // The same label carries the word Collect when a free collect is ready and the time left while
  // the wait runs.
  std::string ButtonText() const { return TextAt("btnCupcake/caption/label"); }
  bool GemButtonShown() const { return IsShown("cupcake_upgrade/panel/content/collect_row/collect_gems"); }
};

TEST_F(CupcakeFactoryTest, FillsOverTheHoursFreeAfterEachWaitAndForGemsBefore) {
  Open(R"({"publicData": {"Gem": 250}})");
  EXPECT_EQ(ButtonText(), "Collect");
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(Stock(), 5);
  EXPECT_EQ(Player().Gem, 250);
  // The clock runs on between the tap and this check, so the last digit is left open: 03:59:50 to
  // 03:59:59 all pass.
  EXPECT_THAT(ButtonText(), StartsWith("03:59:5"));
  EXPECT_TRUE(GemButtonShown());
  EXPECT_EQ(TextAt("stock/value"), "5/20");

  // The wait has just begun, so this collect is an early one and costs 100 gems: 250 becomes 150,
  // and the stock goes from 5 to 10.
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(Stock(), 10);
  EXPECT_EQ(Player().Gem, 150);
  EXPECT_EQ(TextAt("btnCupcake/stock/count"), "10");

  // The wait ends while the popup is open: the buttons follow, and the next collect is free.
  driver.Skip(kFourHours);
  // The open popup needs a moment of running time to notice that the wait is over.
  Wait(1.5);
  EXPECT_FALSE(GemButtonShown());
  EXPECT_EQ(ButtonText(), "Collect");
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(Stock(), 15);
  EXPECT_EQ(Player().Gem, 150);

  // With too few gems for an early collect the top-up opens, and nothing is added.
  Player().Gem = 99;
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Stock(), 15);
  EXPECT_EQ(Player().Gem, 99);

  // The stock and the wait begun by the third collect must both come back from the save.
  Restart();
  GoToMap();
  Dismiss();
  EXPECT_EQ(Stock(), 15);
  EXPECT_THAT(TextAt("btnCupcake/caption/label"), StartsWith("03:59:"));
  EXPECT_TRUE(CupCakeControl::instance->Waiting());
}

TEST_F(CupcakeFactoryTest, ANearlyFullStoreIsFilledToItsLimitOnlyWhenThePlayerAgrees) {
  // The entry at index 10 is the cupcake stock. 18 plus the usual 5 would be 23, over the limit of
  // 20, so the factory asks before it throws 3 away.
  Open(R"({"publicData": {"Item": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0]}})");
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(TopPopup(), "cupcake_open");
  EXPECT_EQ(TextAt("almost_full/progress/label"), "18/20");
  EXPECT_THAT(TextAt("almost_full/words"), HasSubstr("20"));
  EXPECT_EQ(Stock(), 18);
  // Asking alone must not start the wait; it starts only once the player agrees.
  EXPECT_TRUE(Player().timecupcake.empty());

  Tap("CupcakeOpen::Collect");
  EXPECT_EQ(Stock(), 20);
  EXPECT_FALSE(Player().timecupcake.empty());
  EXPECT_EQ(TopPopup(), "cupcake_upgrade");

  // Full: the page says the limit, and nothing is taken or added.
  driver.Skip(kFourHours);
  Wait(1.5);
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(TopPopup(), "cupcake_open");
  EXPECT_THAT(TextAt("full/words"), HasSubstr("20 "));
  EXPECT_EQ(Stock(), 20);
}

TEST_F(CupcakeFactoryTest, AFillBeforeTheWaitEndsCostsGemsAndKeepsTheWait) {
  Open(R"({"publicData": {"Gem": 100, "Item": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0]}})");
  // The wait is set behind the popup's back, so the popup is closed and opened again to take it
  // up.
  Player().timecupcake = TimeStringIn(std::chrono::hours(2));
  const std::string wait = Player().timecupcake;
  Tap("CupcakeUpgrade::ClosePopUp");
  Tap("CupcakeUpgrade::ClickButton");
  Tap("CupcakeUpgrade::Collect");
  Tap("CupcakeOpen::Collect");
  EXPECT_EQ(Stock(), 20);
  EXPECT_EQ(Player().Gem, 0);
  // Paying 100 gems fills 17 up to 20 but neither ends nor restarts the two-hour wait, so the next
  // free collect comes no later than before.
  EXPECT_EQ(Player().timecupcake, wait);
}

TEST_F(CupcakeFactoryTest, UpgradesRaiseTheFiguresUntilTheTop) {
  // levelcupcake counts from 0 and the page from 1, so 2 is shown as Level 3. The gems are 769 so
  // that the price of 350 leaves 419, too few for the next upgrade at 700.
  Open(R"({"publicData": {"Gem": 769, "levelcupcake": 2}})");
  EXPECT_EQ(TextAt("factory_level"), "Level 3");
  EXPECT_EQ(TextAt("upgrade/cost/price"), "350");
  Tap("CupcakeUpgrade::BuyUpgrade");
  EXPECT_EQ(Player().levelcupcake, 3);
  EXPECT_EQ(Player().Gem, 419);
  EXPECT_EQ(TextAt("stock/value"), "0/35");

  Tap("CupcakeUpgrade::BuyUpgrade");
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Player().levelcupcake, 3);
  Dismiss();

  Player().Gem = 700;
  Tap("CupcakeUpgrade::ClickButton");
  Tap("CupcakeUpgrade::BuyUpgrade");
  EXPECT_EQ(Player().levelcupcake, 4);
  EXPECT_EQ(Player().Gem, 0);
  EXPECT_EQ(TextAt("stock/value"), "0/40");
  EXPECT_EQ(TextAt("collect/cost/price"), "+20");
  EXPECT_TRUE(IsShown("cupcake_upgrade/panel/content/top"));
  EXPECT_FALSE(driver.CanTap("CupcakeUpgrade::BuyUpgrade"));
  // The button cannot be tapped at the top level, so the method is called directly to prove that
  // it refuses by itself and does not rely on the hidden button.
  CupcakeUpgrade::instance->BuyUpgrade();
  EXPECT_EQ(Player().levelcupcake, 4);
}

TEST_F(CupcakeFactoryTest, SavedFiguresAreReadInRange) {
  // Level 9 is beyond the top and is read as 4, shown as Level 5. The negative amount in the list
  // must not push the stock below zero.
  Open(R"({"publicData": {"levelcupcake": 9, "newCupcake": {"list_claim_amount": [5, 7, -3]}}})");
  EXPECT_EQ(TextAt("factory_level"), "Level 5");
  Tap("CupcakeUpgrade::Collect");
  EXPECT_GE(Stock(), 0);
}

TEST_F(CupcakeFactoryTest, LockedUntilTheFirstMapsKeysAndThenFoundByItsLesson) {
  // Level 23 is reached with one key short of the factory's 23.
  Arrive({.progress = "0:22"});
  EXPECT_EQ(ButtonText(), "Cupcakes");
  EXPECT_FALSE(IsShown("btnCupcake/stock"));
  Tap("CupcakeUpgrade::ClickButton");
  EXPECT_EQ(TopPopup(), "cupcake_open");
  EXPECT_TRUE(IsShown("cupcake_open/panel/content/locked"));
  Tap("CupcakeOpen::Find");
  EXPECT_EQ(TopPopup(), "");

  // An opencakecup of 0 marks the first visit as still to come, which brings the lesson on
  // arrival; tapping its target opens the factory and sets the mark to 1.
  Launch({.progress = "0:30", .save = R"({"publicData": {"tutorial": {"opencakecup": 0}}})"});
  GoToMap();
  WaitUntil([] { return TutorialControl::IsShowing(); }, 3);
  EXPECT_EQ(ButtonText(), "Collect");
  Tap("TutorialControl::ClickButton");
  EXPECT_EQ(TopPopup(), "cupcake_upgrade");
  EXPECT_EQ(Player().tutorial.opencakecup, 1);
  Tap("CupcakeUpgrade::Collect");
  EXPECT_EQ(Stock(), 5);
  // The lesson took the map to the factory, beside the first levels; once it is closed, the player's level shows again.
  Tap("CupcakeUpgrade::ClosePopUp");
  WaitUntil([&] { return driver.CanTap("levels/level30"); }, 5);
}

TEST_F(CupcakeFactoryTest, ClosingTheStarterPackBringsTheLessonThatItHeldBack) {
  const struct {
    bool due;
    bool byBackKey;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const auto& [due, byBackKey] : cases) {
    SCOPED_TRACE(testing::Message() << "due " << due << ", back key " << byBackKey);
    Arrive({.progress = "0:30"});
    // The pack is up while the factory's first visit is still to come.
    Tap("btnStarterPack");
    // The mark is changed only now, with the pack already open, so the lesson can start no sooner
    // than the closing of the pack.
    Player().tutorial.opencakecup = due ? 0 : 1;
    byBackKey ? driver.Back() : Tap("starter_pack/panel/close");
    Wait(0.5);
    EXPECT_EQ(TopPopup(), "");
    ASSERT_EQ(TutorialControl::IsShowing(), due);
    // The player who has made the visit gets no lesson, so the remaining checks would have nothing
    // to act on.
    if (!due) continue;
    EXPECT_EQ(TextAt("speech/balloon/words"), CustomLocalization::Localize("take_cupcake"));
    // Only the factory ends this lesson.
    for (int tap = 0; tap < 3; ++tap) Tap("TutorialControl::ClickButtonOutSide");
    EXPECT_TRUE(TutorialControl::IsShowing());
    Tap("TutorialControl::ClickButton");
    EXPECT_EQ(TopPopup(), "cupcake_upgrade");
    EXPECT_EQ(Player().tutorial.opencakecup, 1);
  }
}

TEST_F(CupcakeFactoryTest, TheMapOffersAReadyFactoryNowAndThenFromLevelTwentyFive) {
  // The factory is open from 23 keys, so both players below have it; the first has reached level 24 only.
  const struct {
    std::string progress;
    std::string save;
    bool offered;
  } cases[] = {
      {"0:23", "{}", false},
      {"0:24", "{}", true},
      {"0:24", R"({"publicData": {"timecupcake": "03/04/2031 16:00:00"}})", false},
  };
  // The offer depends on chance, so each player is launched with ten seeds. A player who may get
  // it must see it for some seeds but not for all; the others must not see it once.
  for (const auto& [progress, save, offered] : cases) {
    int opened = 0;
    constexpr int kSeeds = 10;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      // The once-a-run offer is left out, so that the factory's turn comes at the first arrival.
      Launch({.seed = seed, .progress = progress, .save = save, .store = {{"percent_show_freegem", "70"}}});
      GoToMap();
      opened += TopPopup() == "cupcake_upgrade";
    }
    SCOPED_TRACE(progress + " " + save);
    if (offered) {
      EXPECT_GT(opened, 0);
      EXPECT_LT(opened, kSeeds);
    } else {
      EXPECT_EQ(opened, 0);
    }
  }
}

TEST_F(CupcakeFactoryTest, TheMissionAndTheReminderLeadToTheFactory) {
  Arrive({.progress = "0:30"});
  Hub().GoMission("buy_cupcake");
  EXPECT_EQ(TopPopup(), "cupcake_upgrade");

  Launch({.progress = "0:30"});
  // The name is set after the launch and before the map, as if a tapped reminder had started the
  // game. The arrival uses it up, so that a later return to the map does not open the factory
  // again.
  MetricsControl::instance->nameNoti = "cupcake";
  GoToMap();
  EXPECT_EQ(TopPopup(), "cupcake_upgrade");
  EXPECT_EQ(MetricsControl::instance->nameNoti, "");
}

}  // namespace
}  // namespace zaffrin
