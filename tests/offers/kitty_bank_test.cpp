/*
 * Follows the gem jar through its time windows: when it is offered, how its tier moves, how wins
 * fill it and how it is sold. Tests either let the game open a window or write a jar into the
 * save, then move the clock and compare the saved jar with the button and popup on screen. After a
 * time jump, a new window is expected only once the map has been entered again. Purchases and
 * level wins are played through the same buttons a player uses.
 */
#include "bot/autoplay.h"
#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "map/hub/hub_test.h"
#include "map/hub/menu.h"
#include "platform/purchases.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;

// Looked up anew at each use, so that after a restart or a new launch the checks read the current
// user data.
DataPiggyBank& Bank() { return User().eventData.dataPiggyBank; }

class KittyBankTest : public HubTest {
 protected:
  void Quiet() {
    // A failed assertion here ends only this helper. The calling test records the failure and runs
    // on.
    const Outcome reached = ReachMap(driver);
    ASSERT_TRUE(reached) << reached.error;
  }

  void ComeBackAt(std::string_view time) {
    // Turns an absolute time into the seconds between now and then, which is what Restart takes:
    // from 10:00 to 12:00 it passes 7200. The text must parse, because the converted time is
    // dereferenced directly.
    Restart(std::chrono::duration<double>(*ConvertTime(time) - Now()).count());
    GoToMap();
    Quiet();
  }

  bool Offered() const { return IsShown("btnPiggyBank"); }

  /// A jar at a tier whose window opened on the morning of the driver's day.
  static std::string JarAt(int tier, int gems, bool full, int unbought = 0) {
    // Doubled braces come out of the formatter as single ones, and a bool prints as true or false,
    // which is valid JSON. The window lasts 24 hours, and the next may open 12 hours after it
    // ends.
    return fmt::format(R"({{"eventData": {{"dataPiggyBank": {{"indexPiggyBank": {}, "countGem": {}, "isFull": {},
        "countNotBuy": {}, "timeStart": "03/04/2031 08:00:00", "timeEnd": "03/05/2031 08:00:00",
        "timeReturn": "03/05/2031 20:00:00"}}}}}})",
                       tier, gems, full, unbought);
  }
};

TEST_F(KittyBankTest, ItsWindowsOpenForADayRestForHalfADayAndComeBackAtOnce) {
  Launch({.progress = "0:10"});
  GoToMap();
  Quiet();
  // Level 14 is one short of the jar's first level. The menu is refreshed by hand because the
  // level is changed while the map is already up.
  Player().levelMax = 14;
  Hub().menu->ShowHideBtnMenu();
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(Bank().timeStart.empty());

  Player().levelMax = 15;
  Hub().menu->ShowHideBtnMenu();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(std::tie(Bank().indexPiggyBank, Bank().minGem, Bank().maxGem), std::tuple(1, 80, 100));
  const Time opened = *ConvertTime(Bank().timeStart);
  EXPECT_EQ(Bank().timeEnd, TimeToString(opened + std::chrono::hours(24)));
  EXPECT_EQ(Bank().timeReturn, TimeToString(opened + std::chrono::hours(36)));

  using std::chrono::minutes;
  // The visits lie two minutes before and one minute after each border, so they stay on the
  // intended side even if reaching the map takes some seconds.
  ComeBackAt(TimeToString(opened + std::chrono::hours(24) - minutes(2)));
  EXPECT_TRUE(Offered());
  ComeBackAt(TimeToString(opened + std::chrono::hours(24) + minutes(1)));
  EXPECT_FALSE(Offered());
  ComeBackAt(TimeToString(opened + std::chrono::hours(36) - minutes(2)));
  EXPECT_FALSE(Offered());
  ComeBackAt(TimeToString(opened + std::chrono::hours(36) + minutes(1)));
  EXPECT_TRUE(Offered());
  // The second window opens after hour 36 and lasts 24, so it must end after hour 60. The start
  // time still names the first window.
  EXPECT_GT(*ConvertTime(Bank().timeEnd), opened + std::chrono::hours(60));
  EXPECT_EQ(Bank().timeStart, TimeToString(opened));
  EXPECT_EQ(Bank().countNotBuy, 1);
}

TEST_F(KittyBankTest, AnUnboughtWindowMovesTheJarAsItsTierSays) {
  struct Case {
    int tier, gems;
    bool full;
    int tierAfter, minAfter, maxAfter, gemsAfter;
    bool fullAfter;
  };
  // A full jar at tier 1 stays there and keeps 65 of its 100 gems, while one that is not full
  // loses its 40. A full tier 3 falls to an empty tier 2. Tier 5 falls to tier 4 with 450 gems,
  // that tier's maximum, yet is not marked full.
  const Case cases[] = {
      {1, 40, false, 1, 80, 100, 0, false},     {1, 100, true, 1, 80, 100, 65, true},
      {2, 120, false, 2, 150, 200, 0, false},   {2, 200, true, 2, 150, 200, 200, true},
      {3, 400, true, 2, 150, 200, 0, false},    {4, 300, false, 2, 150, 200, 0, false},
      {5, 100, false, 4, 350, 450, 450, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    Launch({.progress = "0:30", .save = JarAt(c.tier, c.gems, c.full)});
    // From any time after 08:00 on 4 March, 36 hours lead past 20:00 on 5 March, when the saved
    // jar may return.
    driver.Skip(36 * 3600);
    GoToMap();
    Quiet();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(std::tie(Bank().indexPiggyBank, Bank().minGem, Bank().maxGem, Bank().countGem, Bank().isFull),
              std::tie(c.tierAfter, c.minAfter, c.maxAfter, c.gemsAfter, c.fullAfter));
    // Ends this game so that the next case launches from its own save.
    driver.Quit();
  }
}

TEST_F(KittyBankTest, AFirstJarLeftUnboughtFiveTimesIsGoneForGood) {
  // Three windows are already counted as unbought. The saved one lapses as the fourth and still
  // brings another jar.
  Launch({.progress = "0:30", .save = JarAt(1, 30, false, 3)});
  driver.Skip(36 * 3600);
  GoToMap();
  Quiet();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(Bank().countNotBuy, 4);
  // By now the window opened after the skip has lapsed too, which makes five and ends the offer.
  ComeBackAt("03/08/2031 10:00:00");
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(Bank().endPiggyBank);
  ComeBackAt("04/08/2031 10:00:00");
  EXPECT_FALSE(Offered());
}

TEST_F(KittyBankTest, AFullJarOpensItselfOnceIsBoughtForItsGemsAndComesBackBigger) {
  Launch({.progress = "0:30", .save = JarAt(1, 100, true)});
  GoToMap();
  WaitUntil([&] { return !Popups().empty() && Popups().back() == "kitty_bank"; });
  EXPECT_EQ(TextAt("description"), "The jar is full! Take all its gems now, before the offer ends.");
  Tap("PiggyBank::ClosePopup");
  Quiet();
  Restart();
  GoToMap();
  Quiet();
  // The flag is read after a restart, so it must have been written to the save and not just kept
  // in memory.
  EXPECT_TRUE(Bank().isShowPopup) << "once in each window";

  // A cancelled purchase must change no gems and leave the button usable, since the next purchase
  // goes through the same popup.
  platform::Purchases().SetOutcome(platform::PurchaseResult::Cancelled);
  const int gems = Player().Gem;
  Tap("PiggyBank::OpenPopupPiggyBank");
  Tap("PiggyBank::BuyPiggyBank");
  EXPECT_EQ(Player().Gem, gems);
  platform::Purchases().SetOutcome(platform::PurchaseResult::Success);
  Tap("PiggyBank::BuyPiggyBank");
  EXPECT_FALSE(driver.Tap("PiggyBank::BuyPiggyBank"));
  Wait(3);
  EXPECT_EQ(Player().Gem, gems + 100);
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_FALSE(Offered());

  // The old window would have run until 08:00 the next day. A purchase brings the next jar long
  // before that, one tier up and empty.
  ComeBackAt("03/04/2031 15:35:00");
  EXPECT_TRUE(Offered());
  EXPECT_EQ(std::tie(Bank().indexPiggyBank, Bank().countGem, Bank().maxGem), std::tuple(2, 0, 200));
  Tap("PiggyBank::OpenPopupPiggyBank");
  // An empty jar offers play instead of a purchase.
  EXPECT_FALSE(IsShown("kitty_bank/buy"));
  Tap("PiggyBank::PlayLevel");
  Wait(1);
  EXPECT_THAT(Popups(), ElementsAre("level_start"));
}

TEST_F(KittyBankTest, OnAnEventsMapItsPlayButtonOnlyClosesThePopup) {
  Launch({.progress = "0:30"});
  GoToMap();
  Quiet();
  // On the hub the same play button opens the level start popup, as the test before shows. Here
  // the scene must stay the same and no popup may follow.
  LoadingControl::instance->Loading("event_hub");
  WaitForScene("event_hub");
  Wait(0.3);
  Dismiss();
  Tap("PiggyBank::OpenPopupPiggyBank");
  Tap("PiggyBank::PlayLevel");
  Wait(1);
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_EQ(engine::SceneName(), "event_hub");
}

TEST_F(KittyBankTest, AJarWhoseWindowHasEndedIsNeitherOpenedNorSold) {
  Launch({.progress = "0:30", .save = JarAt(1, 100, true)});
  GoToMap();
  WaitUntil([&] { return !Popups().empty() && Popups().back() == "kitty_bank"; });
  // The popup was opened in time and stays up while the clock passes the window's end, so the
  // purchase itself has to look at the time.
  driver.Skip(86400);
  const int gems = Player().Gem;
  Tap("PiggyBank::BuyPiggyBank");
  Wait(1);
  EXPECT_EQ(Player().Gem, gems);
  EXPECT_FALSE(IsShown("kitty_bank"));
  EXPECT_FALSE(Offered());
}

TEST_F(KittyBankTest, WinsFillTheJarAndThePassOverTheDaysAfterTheJarsPanel) {
  Launch({.progress = "0:80"});
  GoToMap();
  Quiet();
  // The empty string marks the first round, played on the launch day without a time jump.
  for (const char* day : {"", "03/05/2031 12:00:00"}) {
    SCOPED_TRACE(day);
    if (*day) ComeBackAt(day);
    const int before = Bank().countGem;
    const int coins = Player().Coin[0];
    // A copy, not a reference, because it is compared with the live pass after the level.
    const DataBattlePass pass = User().eventData.dataBattlePass;
    // The number in the level's element name is one above what GetNextLevel returns.
    const int next = User().GetNextLevel(0) + 1;
    Tap(fmt::format("level{}", next));
    Tap("PopUpSelectMap::Play");
    const Playthrough level = Autoplay(driver);
    ASSERT_TRUE(level.won) << level.error;
    // The panel must be seen first. Otherwise the check that it has gone would also hold if it had
    // never appeared.
    WaitUntil([&] { return IsShown("kitty_panel"); }, 5);
    WaitUntil([&] { return driver.CanTap("EndGameControl::SLM") || driver.CanTap("AdCard::Close"); });
    EXPECT_FALSE(IsShown("kitty_panel"));
    Quiet();
    EXPECT_EQ(Player().Coin[0] - coins, level.coins) << "the panel goes on to the win, which pays once";
    // Together the two bounds allow a gain of 8, 9 or 10 gems for one win.
    EXPECT_GE(Bank().countGem, before + 8);
    EXPECT_LT(Bank().countGem, before + 11);
    // Each happy customer is experience for the pass, which the map may have spent on a level-up already.
    const DataBattlePass& now = User().eventData.dataBattlePass;
    EXPECT_TRUE(now.level > pass.level || now.exp > pass.exp) << now.level << " " << now.exp;
  }
}

}  // namespace
}  // namespace zaffrin
