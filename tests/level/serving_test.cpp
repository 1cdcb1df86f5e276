/*
 * Checks what a served dish earns and how patience, boosters and items change that. Each test
 * opens a tier whose goal counts one thing, such as coins, combo bonuses or likes, so curTarget
 * can be compared with an exact sum. Most dishes are juices, because one tap serves them and the
 * gaps between taps stay exact. Stock and event state are set before the level opens.
 */
#include "core/tables/base_data_all.h"
#include "level/level_test.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

class Serving : public LevelTest {
 protected:
  void SetUp() override { LaunchVeteran(); }
  void ServeJuices(int count, double apart) {
    for (int i = 0; i < count; ++i) {
      Tap(kJuice);
      Wait(apart);
    }
  }
  // Read from the level's equipment, so a level must be open before this is called.
  static int JuicePrice() { return game().kitchenManager->equipment().Gold("juice"); }
  /// The tip for three dishes is 8, and the starters all have the same bonus.
  static int TipForThree() { return 8 * (100 + Tables().listBaseCustomer[1].MaxTip[1]) / 100; }
};

TEST_F(Serving, TheLeastPatientIsServedFirstAndTheLevelIsWonOnceAllHaveLeft) {
  OpenTrial("1-1");
  WaitForOrders(3);
  // A copy, because those who leave drop out of the live list and the indexes would shift.
  const Crowd::Figures arrivals = Customers();
  // The expected order of serving rests on this, so the test stops here if the tier no longer
  // provides it.
  ASSERT_LT(arrivals[0]->timeWait(), arrivals[1]->timeWait());
  Tap(kJuice);
  EXPECT_TRUE(arrivals[0]->listFood().empty());
  EXPECT_FALSE(arrivals[1]->listFood().empty());
  EXPECT_EQ(game().countValueViewT1(), 2);

  ServeJuices(2, 0.1);
  EXPECT_EQ(game().curTarget(), 3);
  // Reaching the goal is not yet the win, as the served customers are still walking out.
  EXPECT_FALSE(game().IsWon());
  WaitUntil([] { return game().IsWon(); }, 5);
  EXPECT_TRUE(Customers().empty());
}

TEST_F(Serving, TheDoublerDoublesDishesAndTipsButNotComboBonuses) {
  OpenTrial("2-1", {Booster::kPriceDoubler, Booster::kInstantCook});
  WaitForOrders(1);
  ServeJuices(3, 0.4);
  WaitUntil([] { return game().IsWon(); });
  // With a price of 10 and a tip of 8, this would be 2 * (30 + 8) + 5 = 81: the combo's 5 stays
  // outside the doubling.
  EXPECT_EQ(game().curTarget(), 2 * (3 * JuicePrice() + TipForThree()) + 5);
}

TEST_F(Serving, AnOrderThatIsAutoServedAllAtOnceTipsOnce) {
  OpenTrial("2-1", {Booster::kAutoServing, Booster::kInstantCook});
  WaitUntil([] { return game().IsWon(); });
  // A second tip that came late would show up within this second.
  Wait(1);
  EXPECT_EQ(game().curTarget(), 3 * JuicePrice() + TipForThree() + 5);
}

TEST_F(Serving, AComboPaysAtThreeFourAndFiveWithinItsWindow) {
  struct Case {
    double apart;
    bool crazy;
    int bonus;
  };
  // Gaps of 1.8 and 2.1 seconds lie on either side of the normal window, and the crazy combo still
  // holds at 5.
  for (const Case& row : {Case{1.8, false, 35}, {2.1, false, 0}, {5, true, 35}}) {
    SCOPED_TRACE(row.apart);
    OpenTrial("2-2", {Booster::kInstantCook, row.crazy ? Booster::kCrazyCombo : Booster::kBurnProofer});
    WaitForOrders(2);
    ServeJuices(6, row.apart);  // the sixth starts a new combo
    EXPECT_EQ(game().curValueCombo(), row.bonus);
    EXPECT_EQ(game().curTarget(), row.bonus);
  }
}

TEST_F(Serving, OnlyACustomerWithOverHalfTheirPatienceLikes) {
  User().tournamentState = UserData::TournamentState::Like;
  OpenTrial("2-3");
  WaitForOrders(1);
  WaitUntil([] { return Customers().front()->Patience() < 0.5f; });
  EXPECT_FALSE(Customers().front()->node().Find("like")->activeSelf());
  // This juice finds patience just under 0.5 and earns no like. A dish that is not the last gives
  // back a quarter, so the next one finds about 0.75 and earns it.
  Tap(kJuice);
  EXPECT_EQ(game().curTarget(), 0);
  Tap(kJuice);
  EXPECT_EQ(game().curTarget(), 1);
  EXPECT_EQ(game().countLikeTournament, 1);
}

TEST_F(Serving, OnMothersDayEachFinishedOrderBringsOneFlower) {
  Player().levelMax = Player().datalevel[0].levelUnlock = User().levelSave.levelUnlock = 20;
  Calendar().eventSpecialState = EventSpecialState::MotherDay;
  Stock(StringData::ItemFlower) = 4;
  OpenTrial("2-1", {Booster::kAutoServing, Booster::kInstantCook});
  WaitUntil([] { return game().IsWon(); });
  // The order has three dishes but adds one flower, so 4 becomes 5 and not 7.
  EXPECT_EQ(game().node().Find("flowers/value")->Get<engine::Text>()->text(), "5");
}

TEST_F(Serving, EachDishButTheLastGivesBackAQuarterOfPatience) {
  OpenTrial("2-1");
  WaitForOrders(1);
  const auto customer = Customers().front();
  WaitUntil([&] { return customer->Patience() < 0.4f; });
  Tap(kJuice);
  Wait(0.9);
  // Just under 0.4 plus 0.25 gives 0.65. The narrow tolerance also catches patience that drains
  // during the 0.9 seconds.
  EXPECT_NEAR(customer->Patience(), 0.65, 0.005) << "and it stands still while they eat";
}

TEST_F(Serving, CandyCalmsEveryoneAndHoldsTheClockForThreeHundredFrames) {
  OpenTrial("4-3");
  WaitForOrders(3);
  game().Candy();
  const int seconds = game().countValueViewT1();
  // At sixty frames a second the hold lasts 5 seconds. This check falls just inside it, and the
  // next wait ends at 6.1, more than a whole second past it, so the shown seconds must have moved.
  Wait(4.9);
  EXPECT_EQ(game().countValueViewT1(), seconds);
  for (const auto& customer : Customers()) EXPECT_FLOAT_EQ(customer->Patience(), 1);
  Wait(1.2);
  EXPECT_LT(game().countValueViewT1(), seconds);
  EXPECT_LT(Customers().front()->Patience(), 1);
}

TEST_F(Serving, ACupcakeIsSpentOnlyOnSomeoneWhoWaitsAndByItselfAtHalfPatience) {
  Stock(StringData::ItemCupCake) = 1;
  OpenTrial("2-1");
  ASSERT_TRUE(Customers().empty());
  // With nobody in the shop, the call must leave the stock as it is.
  game().CupCake();
  EXPECT_EQ(Stock(StringData::ItemCupCake), 1);

  WaitForOrders(1);
  const auto customer = Customers().front();
  WaitUntil([&] { return customer->Patience() < 0.5f; });
  Wait(0.4);
  EXPECT_GT(customer->Patience(), 0.95);
  EXPECT_EQ(Stock(StringData::ItemCupCake), 0);
  // The only cupcake is gone, so patience can now sink past the half where the first one stepped
  // in.
  WaitUntil([&] { return customer->Patience() < 0.4f; }, 40);
}

}  // namespace
}  // namespace zaffrin
