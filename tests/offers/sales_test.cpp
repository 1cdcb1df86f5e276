/*
 * Checks which sale the map offers on a given date and what a purchase pays. The first test walks
 * the calendar forward through restarts, so that what was bought earlier decides which button is
 * up later. The second opens the declared sales directly, whatever the date. The last follows a
 * welcome gift through a closed ad to the sale it brings.
 */
#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "map/offers/offer_table.h"
#include "offers/sales/sale_pack.h"
#include "platform/ads.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::Contains;

class SalesTest : public GameTest {
 protected:
  void Arrive() {
    platform::Ads().SetOutcome(platform::AdOutcome::None);
    const Outcome arrived = ReachMap(driver);
    ASSERT_TRUE(arrived) << arrived.error;
  }

  void ComeBackAt(std::string_view time) {
    Restart(std::chrono::duration<double>(*ConvertTime(time) - Now()).count());
    Arrive();
  }

  std::string SaleButton() const {
    // The first button found is reported, so if two were up at once only the earlier name would
    // come back.
    for (const char* button : {"iconSalePack", "btnWeekendSale", "btnMonthlySale"}) {
      if (IsShown(button)) return button;
    }
    return "none";
  }

  /// Buys with a double tap, and returns the gems gained.
  int Buy(std::string_view button, std::string_view gemsShown) {
    const int gems = Player().Gem;
    Tap(button);
    Wait(0.6);
    EXPECT_THAT(Texts(), Contains(gemsShown));
    Tap("SalePack::BuySale");
    EXPECT_FALSE(driver.Tap("SalePack::BuySale"));
    Wait(3);
    // A finished purchase closes its own popup, so the map is free for the next step.
    EXPECT_THAT(Popups(), testing::IsEmpty());
    return Player().Gem - gems;
  }
};

TEST_F(SalesTest, TheMonthsBundleGivesWayToTheMonthlyAndWeekendSalesUntilNextYear) {
  Launch({.progress = "0:20"});  // Tuesday 4 March
  Arrive();
  EXPECT_EQ(Buy("iconSalePack", "x500"), 500);
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[39].unlocked);
  EXPECT_EQ(Player().removeads, 0);

  ComeBackAt("03/06/2031 23:59:00");
  // It is still Thursday. The month's bundle has been bought and the weekend sale has not begun.
  EXPECT_EQ(SaleButton(), "none");
  ComeBackAt("03/08/2031 15:00:30");
  // The weekend counts from Friday, one second after midnight, although the player first arrives
  // on Saturday afternoon.
  EXPECT_EQ(User().eventData.dataWeekendSale.timeStart, "03/07/2031 00:00:01");
  EXPECT_EQ(Buy("btnWeekendSale", "x300"), 300);
  EXPECT_EQ(Player().removeads, 1);
  ComeBackAt("03/09/2031 15:00:30");
  // Sunday belongs to the weekend whose sale is already bought, so nothing is offered.
  EXPECT_EQ(SaleButton(), "none");

  ComeBackAt("03/14/2031 15:00:30");
  const int secondChances = Player().Item[7];
  Buy("btnWeekendSale", "x300");
  EXPECT_EQ(Player().Item[7], secondChances + 2) << "the second weekend has other contents";

  ComeBackAt("03/18/2031 15:00:30");
  EXPECT_EQ(Buy("btnMonthlySale", "x700"), 700);
  // On 30 March, a Sunday, the monthly sale is back after its purchase on the 18th. April brings a
  // bundle again, and so does the next March, although this year's was bought.
  const std::pair<const char*, const char*> later[] = {{"03/27/2031 12:00:30", "none"},
                                                       {"03/30/2031 12:00:30", "btnMonthlySale"},
                                                       {"04/01/2031 12:00:30", "iconSalePack"},
                                                       {"03/02/2032 12:00:30", "iconSalePack"}};
  for (const auto& [time, button] : later) {
    ComeBackAt(time);
    EXPECT_EQ(SaleButton(), button) << time;
  }
}

TEST_F(SalesTest, EverySaleCanBeShownAndBought) {
  Launch({.progress = "1:20"});
  Arrive();
  // The list comes from the declarations, so a sale added there is tested without a change here.
  for (const engine::Element* row : engine::Declarations("sale")) {
    const Sale& sale = FindSale((*row)["offer"]);
    const int times = Player().Item[1];
    SalePack::instance->Open(sale, false);
    Tap("SalePack::BuySale");
    const Rewards& rewards = FindOffer(sale.offer).rewards;
    // Looks for the first reward of kind 1, the one that adds to item 1. A sale without it must
    // leave that count as it was, hence the 0.
    const auto time = std::ranges::find(rewards, 1, &Reward::kind);
    EXPECT_EQ(Player().Item[1] - times, time == rewards.end() ? 0 : time->amount) << sale.offer;
  }
}

TEST_F(SalesTest, TheWelcomeGiftSurvivesAFailedAdPaysOnceAndBringsItsSale) {
  Launch({.progress = "2:0", .save = R"({"publicData": {"buy_startpack": 1, "newData1_46": {"welcome": 1}}})"});
  platform::Ads().SetOutcome(platform::AdOutcome::Close);
  const int coins = Player().Coin[2];
  Tap("DataLevelControl::Play");
  Tap("WelcomeRome::ClaimX2");
  // A closed ad must bring the plain claim back, or the gift would be lost.
  WaitUntil([&] { return driver.CanTap("WelcomeRome::Claim(1)"); });
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Wait(5);
  Tap("WelcomeRome::ClaimX2");
  EXPECT_FALSE(driver.Tap("WelcomeRome::Claim(1)"));
  Wait(3);
  EXPECT_EQ(Player().Coin[2], coins + 200);

  Buy("btnWelcomeSale", "x3000");
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[34].process, 30);
  EXPECT_FALSE(IsShown("btnWelcomeSale"));
  // The restart shows that the gift is remembered as taken.
  Restart();
  Tap("DataLevelControl::Play");
  Wait(5);
  EXPECT_FALSE(IsShown("welcome_reward"));
}

}  // namespace
}  // namespace zaffrin
