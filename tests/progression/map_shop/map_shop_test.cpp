/*
 * Drives the map's shop through its buttons and checks what the player holds afterwards: boosters,
 * coins, gems, bundles, gifts lying on the map and gems paid for ads. A case arrives on the map
 * with a JSON save, opens a page, taps nodes or handlers by name, and compares the player's record
 * with the amounts on the cards or with fixed numbers. The taps act on one running game, so their
 * order matters: a purchase that closes the shop or raises a popup decides what the next tap can
 * reach. Ad outcomes are scripted before the tap that asks for the ad.
 */
#include "core/tables/base_data_all.h"
#include "core/tutorial/tutorial_control.h"
#include "map/hub/hub_test.h"
#include "map/world/map_controller.h"
#include "platform/ads.h"
#include "progression/map_shop/first_open_item.h"
#include "progression/map_shop/free_gem.h"
#include "progression/map_shop/item_shop_boosts.h"
#include "progression/map_shop/shop_control.h"
#include "services/services_test.h"

namespace zaffrin {
namespace {

using namespace StringData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MapShopTest : public HubTest {
 protected:
  // The fixed progress leaves the first booster row unlocked and the price doubler's row locked,
  // and the cases count on both.
  void Open(int page, std::string save = "{}") {
    Arrive({.progress = "0:12", .save = std::move(save)});
    OpenPage(page);
  }
  /// By the hub's shop button, and then the page's tab.
  void OpenPage(int page) {
    if (TopPopup() != "map_shop") Tap("shopBtn");
    // The shop button is taken to open on the packs page, so no tab is tapped for it. With the
    // shop already open on another page, asking for kPacks changes nothing, so close the shop
    // first.
    if (page != ShopControl::kPacks) Tap(fmt::format("ShopControl::OpenShop({})", page));
  }
  // Rows are numbered as in ShopControl::Row, so a case can tap a row and ask its control about
  // the same booster.
  static std::string Row(int row, std::string_view node) { return fmt::format("booster_rows/row{}/{}", row, node); }
};

TEST_F(MapShopTest, ABoosterRowSellsThreeForItsPriceOnceUnlocked) {
  // 100 gems cover one purchase at 60 and leave 40, too few for a second.
  Open(ShopControl::kBoosters, R"({"publicData": {"Gem": 100}})");
  Tap(Row(0, "buy"));
  EXPECT_EQ(Player().Item[ItemCustomer], 3);
  EXPECT_EQ(Player().Gem, 40);
  Wait(1);
  EXPECT_EQ(TextAt(Row(0, "have/count")), "3");

  // Too few gems: the row's own button does nothing, and its picture leads to the gem top-up.
  Tap(Row(0, "buy"));
  EXPECT_EQ(Player().Gem, 40);
  EXPECT_EQ(TopPopup(), "map_shop");
  Tap(Row(0, "picture/icon"));
  Tap("buyItemControl::Buy");
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Player().Item[ItemCustomer], 3);

  // The price doubler opens at a later level: its lock tells which, and its button sells nothing.
  Dismiss();
  OpenPage(ShopControl::kBoosters);
  EXPECT_FALSE(IsShown("booster_rows/row2/picture"));
  Tap(Row(2, "lock/lock_button"));
  EXPECT_EQ(TopPopup(), "shop_item_info");
  EXPECT_EQ(TextAt("shop_item_info/panel/content/unlock"), "Unlocks at level 27");
  // A locked price doubler is pictured by a coin from the gold table, not by the booster's own
  // sprite.
  const engine::Sprite coin = Tables().baseGold[0].sprImg_coin[BaseGold::kPriceDoubler];
  EXPECT_EQ(NodeAt("shop_item_info").Find("picture")->Get<engine::Image>()->sprite(), coin);
  Tap("ItemdetailNotBuy::Close");
  // Row 0 stayed in the shop when gems were short, but the locked row's button brings up the gem
  // top-up. The zero count after it proves that nothing was granted.
  Tap(Row(2, "buy"));
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Player().Item[Itemx2Coin], 0);
}

// An empty text gives -1, so a card without a number fails the sums below instead of making
// std::stoi throw. std::stoi stops at the first character that is no digit, so a grouped "1,000"
// would be read as 1.
int Number(const std::string& text) { return text.empty() ? -1 : std::stoi(text); }

TEST_F(MapShopTest, EveryRowPackAndGiftGrantsWhatItShowsOnce) {
  // Progress this far opens every booster row, the gems outlast all the purchases, and the zeros
  // in firstcollect leave the gifts on the map for the last loop.
  Arrive({.progress = "0:45",
          .save = R"({"publicData": {"Gem": 100000, "firstcollect": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})"});
  TutorialControl::instance->Close();
  // Counting from zero lets each row be checked against a plain 3. Two rows that shared a slot
  // would fail, since the second would find 6.
  std::ranges::fill(Player().Item, 0);
  OpenPage(ShopControl::kBoosters);
  for (int row = 0; row < ShopControl::instance->Rows(); ++row) {
    const std::string buy = Row(row, "buy");
    // Lower rows can be tapped only after the list has been dragged. The limit of ten drags keeps
    // a button that never comes into reach from hanging the test.
    for (int drags = 0; !driver.CanTap(buy) && drags < 10; ++drags) driver.Drag({640, 450}, {640, 350});
    // The price is read off the card before the tap, which ties the charge to what the player was
    // shown rather than to the table.
    const int price = Number(TextAt(Row(row, "buy/cost/price")));
    const int slot = ShopControl::instance->Row(row).Slot();
    const int gems = Player().Gem;
    Tap(buy);
    EXPECT_EQ(Player().Gem, gems - price) << row;
    EXPECT_EQ(Player().Item[slot], 3) << row;
  }
  EXPECT_EQ(Tables().baseBoosters[ItemCandyRain].price, 38);

  OpenPage(ShopControl::kCoins);
  for (int row = 0; row < 6; ++row) {
    const std::string card = fmt::format("coins{}", row);
    const int coins = Hub().Coin();
    const int gems = Player().Gem;
    const int shown = Number(TextAt(card + "/amount"));
    const int price = Number(TextAt(card + "/buy/cost/price"));
    Tap(card + "/buy");
    EXPECT_EQ(Hub().Coin(), coins + shown) << row;
    EXPECT_EQ(Player().Gem, gems - price) << row;
  }

  OpenPage(ShopControl::kGems);
  for (int pack = 0; pack < 6; ++pack) {
    const std::string card = fmt::format("gems{}", pack);
    const int gems = Player().Gem;
    const int shown = Number(TextAt(card + "/amount"));
    Tap(card + "/buy");
    EXPECT_EQ(Player().Gem, gems + shown) << pack;
  }
  // OpenPage taps no tab for the packs, so the shop has to be closed here or the next loop would
  // start on the gem page.
  Tap("ShopControl::CloseShop");
  Wait(1);

  for (int pack = 0; pack < 5; ++pack) {
    OpenPage(ShopControl::kPacks);
    const int gems = Player().Gem;
    const int shown = Number(TextAt(fmt::format("bundle{}/money", pack)));
    Tap(fmt::format("ShopControl::BuyPack(bundle{})", pack));
    EXPECT_EQ(Player().Gem, gems + shown) << pack;
    // A bundle closes the shop by itself. The wait lets that finish before the next turn asks
    // which popup is on top.
    Wait(1);
  }

  // The rows bought above left three of each booster, which would hide or double what the gifts
  // grant.
  std::ranges::fill(Player().Item, 0);
  for (int gift = 0; gift < ShopControl::instance->Rows(); ++gift) {
    const std::string path = fmt::format("booster_gift{}/gift_button", gift);
    // Gifts lie along the map, so the view is moved to the gift's x before its button is tapped.
    MapController::instance->JumpTo(NodeAt(fmt::format("booster_gift{}", gift)).WorldPosition().x);
    Tap(path);
    Tap("RewardBoostControl::Collect");
    EXPECT_EQ(Player().Item[ShopControl::instance->Row(gift).Slot()], 3) << gift;
    EXPECT_FALSE(driver.CanTap(path)) << gift;
  }
}

TEST_F(MapShopTest, EachRowsInformationShowsItsOwnPicture) {
  Open(ShopControl::kBoosters);
  // Row 2 is left out because it is locked at this progress and shows the coin sprite instead of
  // its booster's.
  for (const int row : {0, 1, 3}) {
    Tap(fmt::format("ShopControl::OpenInfoItem({})", row));
    EXPECT_EQ(NodeAt("shop_item_info").Find("picture")->Get<engine::Image>()->sprite(),
              ShopControl::instance->Row(row).Booster()._sprite)
        << row;
    Tap("ItemdetailNotBuy::Close");
  }
}

TEST_F(MapShopTest, TheFirstBuyAfterTheLessonIsFreeAndTheNextIsCharged) {
  Open(ShopControl::kBoosters, R"({"publicData": {"Gem": 100}})");
  // Init puts the row into the state that the lesson leaves, in which one purchase is free. The
  // first tap keeps all 100 gems, and the second takes 60 and leaves 40.
  ShopControl::instance->Row(0).Init();
  EXPECT_EQ(TextAt(Row(0, "buy/cost/price")), "Free");
  Tap(Row(0, "buy"));
  EXPECT_EQ(Player().Item[ItemCustomer], 3);
  EXPECT_EQ(Player().Gem, 100);
  EXPECT_EQ(TextAt(Row(0, "buy/cost/price")), "60");
  Tap(Row(0, "buy"));
  EXPECT_EQ(Player().Item[ItemCustomer], 6);
  EXPECT_EQ(Player().Gem, 40);
}

TEST_F(MapShopTest, CoinsForGemsOrForAnAd) {
  // The first purchase takes 50 of the 60 gems for 550 coins. The 10 left cannot pay for another,
  // so the same button then leads to the top-up.
  Open(ShopControl::kCoins, R"({"publicData": {"Gem": 60, "Coin": [0, 0, 0, 0, 0]}})");
  Tap("ShopControl::BuyGold(1)");
  EXPECT_EQ(Player().Gem, 10);
  EXPECT_EQ(Hub().Coin(), 550);
  Tap("ShopControl::BuyGold(1)");
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Hub().Coin(), 550);
  Dismiss();

  OpenPage(ShopControl::kCoins);
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("ShopControl::BuyGold(6)");
  WaitUntil([&] { return IsShown("no_ads"); }, 5);
  EXPECT_EQ(Hub().Coin(), 550);
  Dismiss();

  OpenPage(ShopControl::kCoins);
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("ShopControl::BuyGold(6)");
  // Waiting for any change, not for 600 itself, ends the wait even on a wrong payout, which the
  // comparison then reports. The ad is worth 50 coins.
  WaitUntil([&] { return Hub().Coin() != 550; }, 10);
  EXPECT_EQ(Hub().Coin(), 600);
}

TEST_F(MapShopTest, TheGemPagePaysThreeGemsForEveryAdWithoutLimit) {
  Open(ShopControl::kGems, R"({"publicData": {"Gem": 10}})");
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  // Totals expected after each ad, 3 apart and starting from the 10 gems in the save. One scripted
  // outcome serves all three ads.
  for (const int gems : {13, 16, 19}) {
    Tap("AdRewards::ShowAdsGemShop");
    WaitUntil([&] { return Player().Gem == gems; }, 10);
    EXPECT_EQ(Player().Gem, gems);
    if (TopPopup() != "map_shop") OpenPage(ShopControl::kGems);
  }
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("AdRewards::ShowAdsGemShop");
  WaitUntil([&] { return IsShown("no_ads"); }, 5);
  EXPECT_EQ(Player().Gem, 19);
}

TEST_F(MapShopTest, GemPacksPayDoubleUntilADoubledOneIsBought) {
  Arrive({.progress = "0:12", .save = R"({"publicData": {"Gem": 0}})"});
  // The calendar keeps a window that it has set this month.
  const int month = static_cast<unsigned>(DateOf(Now()).month());
  User().eventData.dataX2Gem = {.monthBuyGem = month,
                                .startTime = TimeStringIn(-std::chrono::hours(1)),
                                .endTime = TimeStringIn(std::chrono::hours(24))};
  // The gem pill is another way into the shop and lands on the gem page without a tab.
  Tap("gems/pill");
  EXPECT_EQ(TopPopup(), "map_shop");
  EXPECT_TRUE(IsShown("map_shop/panel/content/pages/gems/double_day"));
  // The card follows the window: 200 while the day is double, 100 once a doubled pack is bought.
  // The two purchases make 200 + 100 = 300.
  EXPECT_EQ(TextAt("gems0/amount"), "200");
  Tap("ShopControl::BuyPack(gem_pack0)");
  EXPECT_EQ(Player().Gem, 200);
  EXPECT_EQ(TopPopup(), "map_shop");
  EXPECT_EQ(TextAt("gems0/amount"), "100");
  Tap("ShopControl::BuyPack(gem_pack0)");
  EXPECT_EQ(Player().Gem, 300);
  Tap("ShopControl::CloseShop");
  // The page is opened afresh to show that the double day is used up, not merely hidden after the
  // purchase.
  OpenPage(ShopControl::kGems);
  EXPECT_FALSE(IsShown("map_shop/panel/content/pages/gems/double_day"));
}

TEST_F(MapShopTest, TheMapShowsTheShopButtonsFromTheirLevelsAndMarksADoubleGemDay) {
  // The cases stand on either side of each threshold: 0:1 and 0:2 for the shop and ad buttons,
  // 0:21 and 0:22 for the factory.
  const struct {
    std::string progress;  // levelMax is one more than the levels won
    bool shops, factory;
  } cases[] = {{"0:1", false, false}, {"0:2", true, false}, {"0:21", true, false}, {"0:22", true, true}};
  for (const auto& [progress, shops, factory] : cases) {
    SCOPED_TRACE(progress);
    Arrive({.progress = progress});
    EXPECT_EQ(IsShown("shopBtn"), shops);
    EXPECT_EQ(IsShown("showAdsGembtn"), shops);
    EXPECT_EQ(IsShown("btnCupcake"), factory);
  }
  EXPECT_TRUE(IsShown("showAdsGembtn/icon"));
  Tap("showAdsGembtn");
  EXPECT_EQ(TopPopup(), "free_gem");
  // Opened from the map, the popup reports one showing. Opened from the shop it reports none, as
  // the ladder's case checks.
  EXPECT_THAT(Reported(R"("event":"ad_gem")"), ElementsAre(HasSubstr(R"("action_name":"_show")")));
  EXPECT_FALSE(IsShown("shopBtn/double"));

  // Tuning may try the other icon.
  Arrive({.progress = "0:2", .store = {{"test_icon_free_gem", "new"}}});
  EXPECT_FALSE(IsShown("showAdsGembtn/icon"));
  EXPECT_TRUE(IsShown("showAdsGembtn/icon_new"));

  // This window is fixed text, so the mark shows only while the test clock stands inside it.
  Arrive({.progress = "0:12", .save = R"({"eventData": {"dataX2Gem": {"monthBuyGem": 3,
      "startTime": "03/04/2031 00:00:00", "endTime": "03/05/2031 00:00:00"}}})"});
  EXPECT_TRUE(IsShown("shopBtn/double"));
  OpenPage(ShopControl::kGems);
  Tap("ShopControl::BuyPack(gem_pack0)");
  EXPECT_FALSE(IsShown("shopBtn/double"));

  // A doubled pack from the gem top-up, short of gems for lives, uses the day up as well.
  Arrive({.progress = "0:12", .save = R"({"publicData": {"Gem": 0, "heart": 0, "timeunheart": "03/04/2031 15:45:00"},
      "eventData": {"dataX2Gem": {"monthBuyGem": 3, "startTime": "03/04/2031 00:00:00",
      "endTime": "03/05/2031 00:00:00"}}})"});
  // With no lives and no gems, the way to play leads to the lives popup, and buying there leads on
  // to the gem top-up.
  Tap("SelectLevelControl::ClickOpenPopUp");
  Tap("GetmoreHeart::Buy");
  EXPECT_EQ(TopPopup(), "gem_top_up");
  Tap("GetMoreSpoon::Buy1");
  EXPECT_EQ(Player().Gem, 500);
  EXPECT_FALSE(IsShown("shopBtn/double"));
}

TEST_F(MapShopTest, WhatWasBoughtOutlivesACrashAStepLater) {
  Open(ShopControl::kGems, R"({"publicData": {"Gem": 0}})");
  Tap("ShopControl::BuyPack(gem_pack0)");
  const int gems = Player().Gem;
  // Without this stop, zero gems before and after the restart would pass and prove nothing.
  ASSERT_GT(gems, 0);
  // Gives the game a moment to save before it is killed, which is all the grace that a purchase
  // may need.
  Wait(.1);
  driver.Kill();
  Restart();
  EXPECT_EQ(Player().Gem, gems);
}

TEST_F(MapShopTest, ABundleClosesTheShopAndRemovingAdsTakesItsButtonAway) {
  Open(ShopControl::kPacks, R"({"publicData": {"Gem": 0}})");
  Tap("ShopControl::BuyPack(bundle0)");
  EXPECT_EQ(Player().Gem, 100);
  EXPECT_EQ(Player().Item[ItemBurnProofer], 1);
  // An empty name means that no popup is left. A gem pack, by contrast, keeps the shop open.
  EXPECT_EQ(TopPopup(), "");

  OpenPage(ShopControl::kGems);
  Tap("ShopControl::BuyRemoveAds");
  EXPECT_EQ(Player().removeads, 1);
  EXPECT_FALSE(driver.CanTap("ShopControl::BuyRemoveAds"));
  Tap("ShopControl::CloseShop");
  Wait(1);
  // Opening the page again shows that the button's absence comes from the player's record and not
  // just from the page that sold it.
  OpenPage(ShopControl::kGems);
  EXPECT_FALSE(driver.CanTap("ShopControl::BuyRemoveAds"));
}

TEST_F(MapShopTest, TheLadderPaysSevenStepsAndStartsAgain) {
  Open(ShopControl::kGems, R"({"publicData": {"Gem": 0, "countAdsGem": 0}})");
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("ShopControl::OpenFreeGem");
  EXPECT_EQ(TopPopup(), "free_gem");
  EXPECT_THAT(Reported(R"("event":"ad_gem")"), IsEmpty()) << "the shop's way in reports no showing";
  int paid = 0;
  // Gems paid by the seven steps. The running total goes 5, 10, 18, 28, 40, 55, 80, and each must
  // arrive before the next tap.
  for (const int gems : {5, 5, 8, 10, 12, 15, 25}) {
    Tap("FreeGem::ShowAdsGem7");
    paid += gems;
    WaitUntil([&] { return Player().Gem == paid; }, 10);
  }
  EXPECT_EQ(Player().countAdsGem, 0);
  EXPECT_EQ(Player().tutorial.end_ads_gem_7, 1);
  EXPECT_TRUE(IsShown("free_gem/panel/content/steps/step1/next"));
  EXPECT_FALSE(IsShown("free_gem/panel/content/steps/step1/taken"));

  // A ladder that the hub finished meanwhile pays nothing more.
  Player().countAdsGem = FreeGem::kSteps;
  // An ad is still scripted to reward, so unchanged gems mean that the finished count itself
  // stopped the payment.
  Tap("FreeGem::ShowAdsGem7");
  Wait(5);
  EXPECT_EQ(Player().Gem, paid);
  EXPECT_EQ(Player().countAdsGem, FreeGem::kSteps);
}

TEST_F(MapShopTest, AGiftOnTheMapGivesItsBoosterOnceFromItsLevel) {
  const std::string save = R"({"publicData": {"firstcollect": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})";
  Arrive({.progress = "0:12", .save = save});
  TutorialControl::instance->Close();
  std::ranges::fill(Player().Item, 0);
  MapController::instance->JumpTo(NodeAt("booster_gift2").WorldPosition().x);
  // Gift 2 holds the price doubler, still locked at this progress. The tap must neither grant it
  // nor mark it as collected, or it would be lost for later.
  Tap("booster_gift2/gift_button");
  EXPECT_EQ(Player().Item[Itemx2Coin], 0);
  EXPECT_EQ(Player().firstcollect[2], 0);

  MapController::instance->JumpTo(NodeAt("booster_gift7").WorldPosition().x);
  Tap("booster_gift7/gift_button");
  // The booster is credited by the tap that opens the card, before Collect. The same check after
  // Collect shows that it is not paid twice.
  EXPECT_EQ(Player().Item[ItemBurnProofer], 3);
  EXPECT_EQ(TopPopup(), "booster_gift_card");
  EXPECT_EQ(TextAt("booster_gift_card/panel/content/name"), "Burn Proofer");
  Tap("RewardBoostControl::Collect");
  Wait(3);
  EXPECT_EQ(engine::SceneRoot().Find("booster_gift7"), nullptr);
  EXPECT_EQ(Player().Item[ItemBurnProofer], 3);

  Restart();
  GoToMap();
  // The saved mark keeps gift 7 off the map after a restart, while the locked gift 2 still waits.
  EXPECT_EQ(engine::SceneRoot().Find("booster_gift7"), nullptr);
  EXPECT_NE(engine::SceneRoot().Find("booster_gift2"), nullptr);
}

TEST_F(MapShopTest, TheMapPointsAtAGiftThatCanBeCollected) {
  // Gifts 0, 1 and 3 are already collected and gift 2 is locked, so the pointer has to pass over
  // them. It is expected at gift 7.
  Arrive({.progress = "0:12", .save = R"({"publicData": {"firstcollect": [1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0]}})"});
  ASSERT_TRUE(FirstOpenItem::PointAtGift());
  Tap("TutorialControl::ClickButton");
  EXPECT_EQ(Player().firstcollect[7], 1);
  EXPECT_EQ(Player().firstcollect[2], 0);
  EXPECT_EQ(TopPopup(), "booster_gift_card");
}

TEST_F(MapShopTest, ClosingALevelsPopupPointsAtAGiftThatCanBeCollected) {
  Arrive({.progress = "0:12", .save = R"({"publicData": {"firstcollect": [1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0]}})"});
  // Clears what the arrival may have shown, so the pointer seen later comes from closing the
  // level's popup.
  TutorialControl::instance->Close();
  Tap("level13");
  Tap("PopUpSelectMap::Close");
  Wait(1);
  ASSERT_TRUE(TutorialControl::IsShowing());
  Tap("TutorialControl::ClickButton");
  EXPECT_EQ(Player().firstcollect[7], 1);
  EXPECT_EQ(TopPopup(), "booster_gift_card");
}

TEST_F(MapShopTest, MissionsLeadToTheirPages) {
  Arrive({.progress = "0:12", .save = R"({"publicData": {"countAdsGem": 2}})"});
  for (const auto& [mission, shown] : {std::pair{"buy_candy", "boosters"}, {"earn_gem", "packs"}}) {
    Hub().GoMission(mission);
    EXPECT_TRUE(IsShown(fmt::format("map_shop/panel/content/pages/{}", shown))) << mission;
    // Each mission has to find its way from the map, not from a shop left open by the one before.
    Dismiss();
  }
  Hub().GoMission("watch_video_ads");
  EXPECT_EQ(TopPopup(), "free_gem");
}

}  // namespace
}  // namespace zaffrin
