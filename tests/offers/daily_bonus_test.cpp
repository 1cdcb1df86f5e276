/*
 * Plays the daily bonus on the world map, from the popup that opens by itself to the gift at the
 * end of the cycle. Each test launches with a prepared save and an ad outcome, enters the map,
 * then claims through the popup's buttons. What a claim paid is the difference between two
 * snapshots of the same five holdings, so the starting balance does not matter.
 */
#include "offers/daily_bonus/daily_bonus.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "driver/navigation.h"
#include "map/hub/select_level_control.h"
#include "platform/ads.h"
#include "progression/customer_shop/customer_shop.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::Contains;

class DailyBonusTest : public GameTest {
 protected:
  void EnterMap() {
    Tap("DataLevelControl::Play");
    WaitForScene(WorldMapScene());
    Wait(1);
  }
  /// What the player has of coins, gems and the three items of the cycle.
  static std::vector<int> Holdings() {
    // The order matters: the expected rows in the tests use these same columns, with items 2, 0
    // and 1 last.
    return {Player().Coin[0], Player().Gem, Player().Item[2], Player().Item[0], Player().Item[1]};
  }
  static std::vector<int> Gained(const std::vector<int>& before) {
    std::vector<int> now = Holdings();
    for (size_t i = 0; i < now.size(); ++i) now[i] -= before[i];
    return now;
  }
};

TEST_F(DailyBonusTest, SevenDaysOfClaimsPayTheCycleAndTheCustomerOnce) {
  // Below level 15, so that no weekly event's popup comes first on a new day.
  Launch({.progress = "0:13", .save = R"({"publicData": {"buy_startpack": 1}})"});
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  // One row for each day. The first day is claimed through the doubling button, so its 200 is
  // twice the 100 that a plain claim pays in the next test. The last row is all zero because the
  // seventh day adds to a customer instead.
  const std::vector<std::vector<int>> paid = {{200, 0, 0, 0, 0}, {0, 10, 0, 0, 0}, {250, 0, 0, 0, 0}, {0, 0, 2, 0, 0},
                                              {0, 0, 0, 2, 0},   {0, 0, 0, 0, 2},  {0, 0, 0, 0, 0}};
  const int pieces = User().dataCustomer.listCustomerDatas[15].process;
  for (int day = 0; day < DailyBonus::kDays; ++day) {
    SCOPED_TRACE(day + 1);
    if (day > 0) Restart(24 * 3600);
    EnterMap();
    ASSERT_THAT(Popups(), Contains("daily_bonus")) << "a due bonus opens by itself";
    const std::vector<int> before = Holdings();
    Tap(day == 0 ? "DailyBonus::Claimx2" : "DailyBonus::ClaimDaily(1)");
    // Once a claim is accepted the plain button must refuse a tap, whichever button took the
    // claim.
    EXPECT_FALSE(driver.Tap("DailyBonus::ClaimDaily(1)"));
    Wait(day == 0 ? 4 : 1);
    EXPECT_EQ(Gained(before), paid[day]);
    Wait(2.5);
    EXPECT_FALSE(IsShown("daily_bonus")) << "it closes by itself";
    if (day == 0) {
      // The next claim is due one second after midnight, and only then.
      Tap("SelectLevelControl::OpenDailyBonus");
      Wait(1);
      // With 08:39 left until just after midnight, the clock stands a little past 15:20.
      EXPECT_EQ(TextAt("timer/time").substr(0, 5), "08:39");
      // The direct call goes around the button, so the claim itself has to refuse a second payment
      // on the same day.
      DailyBonus::instance->ClaimDaily(1);
      EXPECT_EQ(Gained(before), paid[day]);
      Tap("DailyBonus::Closepopup");
    }
  }
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[15].unlocked);
  // The count was read before the loop, so 30 is the gain over the whole cycle.
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[15].process, pieces + 30);
  EXPECT_THAT(Popups(), testing::ElementsAre("day7_gift"));
  EXPECT_EQ(Player().getcustomer, 2);
  // After seven claims the day is back at 0, ready for a new cycle.
  EXPECT_EQ(Player().day, 0);
  // The gift leads to the shop, where the new customer can be taken on.
  Tap("SelectLevelControl::OpenD7ShopCustomer");
  Wait(1);
  EXPECT_THAT(Popups(), testing::ElementsAre("customer_shop"));
  EXPECT_FALSE(IsShown("day7_gift"));
  EXPECT_TRUE(SelectLevelControl::instance->shopCustomer->IsOpen());
}

TEST_F(DailyBonusTest, WithoutAnAdTheBonusWaitsForItsButtonAndAFailedDoubleGivesTheButtonsBack) {
  Launch({.progress = "0:20", .save = R"({"publicData": {"buy_startpack": 1}})"});
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  EnterMap();
  EXPECT_THAT(Popups(), testing::Not(Contains("daily_bonus")));
  ASSERT_TRUE(ReachMap(driver));
  EXPECT_TRUE(IsShown("btnDailyBonus/notice"));
  Tap("SelectLevelControl::OpenDailyBonus");
  const std::vector<int> before = Holdings();
  Tap("DailyBonus::Claimx2");
  Wait(0.5);
  EXPECT_EQ(Popups().back(), "no_ads");
  Tap("NoAdsControl::Close");
  Wait(1);
  // A double without an ad pays nothing and must not use up the day's claim.
  EXPECT_EQ(Gained(before), std::vector<int>(5, 0));
  EXPECT_TRUE(driver.CanTap("DailyBonus::Claimx2"));
  Tap("DailyBonus::ClaimDaily(1)");
  // Settings goes on top while the bonus is still waiting to close. A close that simply took the
  // topmost popup would remove the wrong one.
  PopupStack::instance->Show("settings");
  Wait(1);
  EXPECT_EQ(Gained(before), (std::vector<int>{100, 0, 0, 0, 0}));
  Wait(2);
  EXPECT_THAT(Popups(), testing::ElementsAre("settings")) << "the bonus closes itself, and only itself";
  EXPECT_FALSE(IsShown("btnDailyBonus/notice"));
}

}  // namespace
}  // namespace zaffrin
