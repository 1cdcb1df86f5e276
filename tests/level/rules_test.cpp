/*
 * Checks how a level ends: who comes, when it is lost or won, and what a rescue gives back. A test
 * opens a tier, plays or neglects it until the referee decides or time stops, then reads the
 * counters and taps the offer. The game's time scale of 0 serves as the sign that a broken rule
 * has frozen play. Tests that take a rescue need the stock that SetUp lays in.
 */
#include "level/level_test.h"
#include "level/rules/referee.h"

namespace zaffrin {
namespace {

class LevelRules : public LevelTest {
 protected:
  static constexpr char kTakeRescue[] = "NotiEndGame::ButtonClick";

  void SetUp() override {
    LaunchVeteran();
    // Nine of each outlasts the longest test, which takes seven rescues without restocking.
    for (const int rescue : {StringData::ItemCustomer, StringData::ItemAdd30s, StringData::ItemSecondChange})
      Stock(rescue) = 9;
  }
  void WaitForOffer(FailReason reason, double limit = 30) {
    WaitUntil([&] { return driver.CanTap(kTakeRescue); }, limit);
    EXPECT_EQ(game().indexEndGame(), reason);
  }
  /// Lets the level run out, and counts who comes.
  int CountVisitsUntilDecided() {
    // A visit shows as a drop in the number of idle characters between two polls. Someone going
    // back to idle raises the number and is not counted, and two who leave idle within one poll
    // count as one.
    int visits = 0;
    size_t idle = game().crowd->character().size();
    WaitUntil(
        [&] {
          const size_t before = std::exchange(idle, game().crowd->character().size());
          visits += idle < before;
          return game().referee->IsDecided();
        },
        60);
    return visits;
  }
};

TEST_F(LevelRules, ACustomerLevelSendsExactlyItsNumberAndARescueThreeMore) {
  OpenTrial("1-3");  // six at once for four spots, from a queue of two, one of which is not on the menu
  EXPECT_EQ(CountVisitsUntilDecided(), 6);
  WaitForOffer(FailReason::kOutOfCustomers);
  EXPECT_TRUE(IsShown("closing_sign"));

  Tap(kTakeRescue);
  EXPECT_EQ(game().countValueViewT1(), 3);
  EXPECT_FALSE(IsShown("closing_sign"));
  // One of the three has already set out before the counting starts, hence the added 1.
  EXPECT_EQ(1 + CountVisitsUntilDecided(), 3);
  EXPECT_EQ(game().countValueViewT1(), 0);
}

TEST_F(LevelRules, AtTimeUpTheWaitingLeaveAndARescueRunsOneClock) {
  OpenTrial("1-2");
  WaitUntil([&] { return IsShown("closing_sign"); });
  EXPECT_EQ(game().countValueViewT1(), 5);
  WaitUntil([] { return game().countValueViewT1() == 0; });
  EXPECT_NE(game().crowd->Neediest(), nullptr) << "the second that shows 0 is still played";
  WaitForOffer(FailReason::kOutOfTime, 5);
  EXPECT_TRUE(Customers().empty());

  Tap(kTakeRescue);
  Wait(10.5);
  // The rescue gives 30 seconds, so after 10.5 one clock shows 30 - 10 = 20. A second clock
  // running beside it would show less.
  EXPECT_EQ(game().countValueViewT1(), 20);
  EXPECT_EQ(Customers().size(), 2u);
}

TEST_F(LevelRules, ATimedLevelIsWonOnlyAtItsEndAndTheWinIsFinal) {
  OpenTrial("1-2");
  PlayToWin();
  EXPECT_LE(game().countValueViewT1(), 5);
  // The win must hold for a while: neither play nor a rescue offer may come back in these eight
  // seconds.
  for (int second = 0; second < 8; ++second) {
    EXPECT_FALSE(game().IsPlaying());
    EXPECT_FALSE(driver.CanTap(kTakeRescue));
    Wait(1);
  }
}

TEST_F(LevelRules, EachRuleForbidsItsOwnDeedsAndASecondChanceRepairsThem) {
  const auto burn = [&] {
    Tap(kDough);
    driver.WaitUntil([] { return engine::TimeScale() == 0; }, 12);
  };
  const auto waste = [&] {
    PlateDoughnut();
    DoubleTap(kPlate);
  };
  // On tier 4-3 neglect is allowed and nothing stops the time, so there the wait simply runs to
  // its limit of 28.
  const auto neglect = [&] { driver.WaitUntil([] { return engine::TimeScale() == 0; }, 28); };
  const auto mistake = [&] {
    PlateDoughnut();
    Tap(kPlate);
    Wait(1);
  };
  struct Case {
    const char* tier;
    std::function<void()> deed;
    const char* warning;
  };
  // A null warning means that the tier allows the deed. Tier 4-1 forbids three deeds at once but
  // not the mistake, so its rows show that the rules work side by side.
  const Case cases[] = {
      {"3-1", burn, "dont_food"},        {"3-1", waste, nullptr},           {"3-2", waste, "dont_trash"},
      {"3-3", neglect, "dont_customer"}, {"4-2", mistake, "des_type_9"},    {"4-1", burn, "dont_food"},
      {"4-1", waste, "dont_trash"},      {"4-1", neglect, "dont_customer"}, {"4-1", mistake, nullptr},
      {"4-3", neglect, nullptr},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    OpenTrial(row.tier);
    row.deed();
    ASSERT_EQ(engine::TimeScale(), row.warning ? 0 : 1);
    if (!row.warning) continue;
    WaitUntil([&] { return Says(row.warning); }, 1);
    driver.Back();
    EXPECT_THAT(Popups(), testing::IsEmpty()) << "closing a pause menu would restart the game behind the warning";
    WaitForOffer(FailReason::kRuleBroken);
    Tap(kTakeRescue);
    Wait(3);
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_FALSE(IsShown("stove/slot0/food/smoke"));
    if (row.warning == std::string_view("dont_customer")) {
      // Patience had run out before the rescue, so about 0.85 three seconds later shows that it
      // was given back.
      EXPECT_NEAR(Customers().front()->Patience(), 0.85, 0.05);
    }
  }
}

TEST_F(LevelRules, NobodyWalksOutOnABeginner) {
  // This takes back the veteran's progress, and must be set before the level opens.
  User().levelSave.levelUnlock = 2;
  OpenTrial("1-3");
  Wait(20);
  // All four spots are still taken after 20 seconds, so nobody has left and the count stays at the
  // full six, though patience is below zero.
  ASSERT_EQ(Customers().size(), 4u);
  EXPECT_EQ(game().countValueViewT1(), 6);
  EXPECT_LT(Customers().back()->Patience(), 0);
  Tap(kJuice);
  EXPECT_EQ(game().curTarget(), 1);
}

TEST_F(LevelRules, CandyDoesNotCallBackSomeoneWhoIsLeaving) {
  OpenTrial("1-1");
  WaitForOrders(1);
  Tap(kJuice);
  const auto served = Customers().front();
  // The hidden bubble marks a served customer on the way out. Candy given now must leave the
  // running animation alone.
  WaitUntil([&] { return !served->bubble().activeSelf(); });
  game().Candy();
  EXPECT_EQ(served->node().Find("figure")->Get<engine::Animator>()->Current(), "run");
  PlayToWin();
}

}  // namespace
}  // namespace zaffrin
