/*
 * Buys, claims and collects on the map and checks what reaches the save. MapOfferTest first
 * empties the gems, items and coins of a player at level 12, so the figures expected afterwards
 * are just what the offers paid. A purchase is made through its button or straight through
 * Hub().offers->Buy, and a test that needs a certain outcome from the store or the ads sets it
 * beforehand. Where a test restarts before reading the balance, the payment must already have been
 * saved.
 */
#include "map/offers/offers.h"

#include <numeric>

#include "map/hub/hub_test.h"
#include "map/offers/event_prize.h"
#include "map/offers/reward_list.h"
#include "platform/ads.h"
#include "platform/purchases.h"

namespace zaffrin {
namespace {

using namespace StringData;
using testing::ElementsAre;
using testing::IsEmpty;

class MapOfferTest : public HubTest {
 protected:
  void SetUp() override {
    Arrive({.progress = "0:12"});
    // The balances are cleared after Arrive, because launching loads the save that these lines
    // change.
    Player().Gem = 0;
    std::ranges::fill(Player().Item, 0);
    std::ranges::fill(Player().Coin, 0);
  }
};

TEST_F(MapOfferTest, TheBigStarterPackPaysOnceAndTakesItsButtonAway) {
  Tap("btnStarterPack");
  Tap("MapOffers::Buy(starter_pack_big)");
  EXPECT_FALSE(driver.CanTap("MapOffers::Buy(starter_pack_big)"));
  EXPECT_FALSE(IsShown("btnStarterPack"));
  Restart();
  EXPECT_EQ(Player().Gem, 400);
  EXPECT_THAT(Player().Item, ElementsAre(8, 0, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Player().removeads, 1);
  EXPECT_EQ(Player().buy_startpack, 1);
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[18].unlocked);
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[18].process, 30);
}

TEST_F(MapOfferTest, AFailedPurchaseGrantsNothing) {
  platform::Purchases().SetOutcome(platform::PurchaseResult::Failure);
  Tap("btnStarterPack");
  Tap("MapOffers::Buy(starter_pack)");
  EXPECT_EQ(Player().Gem, 0);
  EXPECT_THAT(Popups(), ElementsAre("starter_pack"));
}

TEST_F(MapOfferTest, ACoinPackCostsItsGemsOrLeadsToTheTopUp) {
  Player().Gem = 99;
  // The first round takes 50 of the 99 gems and pays 500 coins. The 49 left do not cover a second
  // pack, so the next round changes neither figure and opens gem_top_up.
  for (const char* top : {"", "gem_top_up"}) {
    Tap("PopupStack::Show(coin_top_up)");
    Tap("MapOffers::Buy(coin_pack1)");
    EXPECT_EQ(TopPopup(), top);
    EXPECT_EQ(Player().Gem, 49);
    EXPECT_EQ(Hub().Coin(), 500);
  }
}

TEST_F(MapOfferTest, OnlyADoubledGemPackUsesUpTheDoubleDay) {
  // The calendar keeps a window that it has set this month.
  DataX2Gem& day = User().eventData.dataX2Gem;
  day = {.monthBuyGem = static_cast<int>(static_cast<unsigned>(DateOf(Now()).month())),
         .startTime = TimeStringIn(std::chrono::hours(1)),
         .endTime = TimeStringIn(std::chrono::hours(24))};
  // The window opens only in an hour, so this pack pays its plain 100; the skip of two hours then
  // moves into the window.
  Hub().offers->Buy("gem_pack0");
  driver.Skip(7200);
  // A bundle bought inside the window must leave the doubling unused. Pack and bundle together
  // make 200, and the same pack then adds 200 instead of 100, which gives 400.
  Hub().offers->Buy("bundle0");
  EXPECT_EQ(Player().Gem, 200);
  Hub().offers->Buy("gem_pack0");
  EXPECT_EQ(Player().Gem, 400);
  EXPECT_EQ(Player().removeads, 0);
  Hub().offers->Buy("gem_pack2");
  EXPECT_EQ(Player().Gem, 900);
  EXPECT_EQ(Player().removeads, 1);
}

TEST_F(MapOfferTest, TheCustomerBundleBecomesTheLineUp) {
  Hub().offers->OpenPopupBeautiful();
  Tap("MapOffers::Buy(bundle_customer)");
  std::vector<int> lineUp;
  for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
    // A customer who is selected but not unlocked is entered as -1, so one comparison checks both
    // the line-up and the unlocking.
    if (customer.selected) lineUp.push_back(customer.unlocked ? customer.id : -1);
  }
  EXPECT_THAT(lineUp, ElementsAre(0, 4, 5, 12, 13));
  EXPECT_TRUE(User().dataCustomer.buyBundleCustomer);
}

TEST_F(MapOfferTest, TheBigSalesCloseButtonAsksButTheBackKeyDoesNot) {
  Hub().offers->OpenBigSale();
  Tap("MapOffers::CloseBigSale");
  Tap("end_big_sale/panel/footer/answers/stay");
  EXPECT_THAT(Popups(), ElementsAre("big_sale"));
  Tap("MapOffers::CloseBigSale");
  Tap("MapOffers::OkEndBigSale");
  EXPECT_THAT(Popups(), IsEmpty());

  Hub().offers->OpenBigSale();
  // No end_big_sale comes up this time; a single press leaves nothing open.
  driver.Back();
  EXPECT_THAT(Popups(), IsEmpty());

  Hub().offers->OpenBigSale();
  Tap("MapOffers::Buy(big_sale)");
  EXPECT_EQ(Player().Gem, 300);
  EXPECT_TRUE(User().HasUnlimitedHearts());
}

TEST_F(MapOfferTest, TheAdItemNeedsItsAdAndThenWaitsFourHours) {
  // Adds up the items before ItemCandyRain, so the test need not know which kind the box gave.
  const auto items = [] { return std::accumulate(Player().Item.begin(), Player().Item.begin() + ItemCandyRain, 0); };
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("showAdsItembtn");
  WaitUntil([&] { return IsShown("no_ads"); }, 2);
  // An ad that was not shown must not start the four hours.
  EXPECT_EQ(TextAt("showAdsItembtn/caption/label"), "Get Now");
  Dismiss();

  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("showAdsItembtn");
  Tap("OpenBox::ClaimReward(1)");
  // Tapped again right after the claim: the wait is running, so a notice comes up and the count
  // stays at one item.
  Tap("showAdsItembtn");
  EXPECT_TRUE(IsShown("add_soon"));
  EXPECT_EQ(items(), 1);
  EXPECT_THAT(TextAt("showAdsItembtn/caption/label"), testing::StartsWith("03:59:"));
  driver.Skip(4 * 3600);
  Wait(1.1);
  EXPECT_EQ(TextAt("showAdsItembtn/caption/label"), "Get Now");
}

TEST_F(MapOfferTest, TheRewardListPaysWhatItShowsExactlyOnce) {
  Hub().rewardUIControl->Init({{ItemBurnProofer, 3}, {ItemGem, 7}}, true);
  // This press comes too early to collect: the gems stay at 0 and the list is still there to show
  // x3 and x7. The press after the wait closes it.
  driver.Back();
  EXPECT_EQ(Player().Gem, 0);
  Wait(0.6);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"x3", "x7"}));
  driver.Back();
  EXPECT_THAT(Popups(), IsEmpty());

  Hub().rewardUIControl->Init({{ItemGem, 10}}, false);
  // The list is still open at the restart, yet its gems are not lost: 7 and 10 make the 17 below.
  Restart();
  EXPECT_EQ(Player().Item[ItemBurnProofer], 3);
  EXPECT_EQ(Player().Gem, 17);
}

TEST_F(MapOfferTest, AnEventsPrizeIsTakenOnlyByCollectingIt) {
  EventPrize& prize = *NodeAt("love_prize").Get<EventPrize>();
  DataEventLove& love = User().eventData.dataEventLove;
  love.level_index = 29;
  EXPECT_FALSE(prize.OpenIfDue());
  love.level_index = 30;
  EXPECT_TRUE(prize.OpenIfDue());
  // Opening the prize does not mark it as taken; only Collect does, and from then on it is no
  // longer due although level_index is still 30.
  EXPECT_FALSE(love.get_reward);
  Tap("EventPrize::Collect");
  EXPECT_FALSE(prize.OpenIfDue());
  EXPECT_THAT(Player().Item, ElementsAre(0, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0));
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[27].unlocked);
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[27].process, 30);
}

}  // namespace
}  // namespace zaffrin
