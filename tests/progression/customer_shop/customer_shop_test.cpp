/*
 * Drives the customer shop from the map: unlocking, levelling and placing customers, buying pieces
 * and offers, and the lessons that lead there. Begin() prepares a save that can still be edited,
 * Open() then goes to the map and opens the shop, and taps do the rest. The outcome is read from
 * two sides, the saved customer records and the shop's own list of places, which must agree.
 * Prices recur throughout: customer 5 takes 10 pieces to unlock, and a first level-up takes 10
 * pieces and 10 gems.
 */
#include "progression/customer_shop/customer_shop.h"

#include <numeric>

#include "core/popups/popup_stack.h"
#include "core/tutorial/tutorial_control.h"
#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/game_manager.h"
#include "map/hub/select_level_control.h"
#include "map/world/map_test.h"
#include "platform/ads.h"

#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUnlock[] = "InfoCustomer::UnlockClick";
constexpr char kLevelUp[] = "InfoCustomer::LevelUpClick";
constexpr char kCloseInfo[] = "ShopCustomer::CloseInfo";
constexpr char kClaim[] = "OpenBox::ClaimReward(1)";
constexpr char kSpotlight[] = "TutorialControl::ClickButton";

class CustomerShopTest : public MapTest {
 protected:
  /// A player of the first twelve levels, with 500 gems, on the start screen: the save may still be changed.
  void Begin() {
    Prepare("0:12");
    Player().Gem = 500;
    // Marks the shop's lesson as done, so that it does not cover the cards; the tests of the
    // lesson set this back to 0 after Begin().
    User().dataCustomer.tutShopCustomer = 1;
  }
  /// The map, and the shop open on it.
  void Open() {
    OpenMap();
    Wait(1);
    Tap("btnShopCustomer");
  }
  void Close() {
    Tap("ShopCustomer::CloseShop");
    Wait(0.5);
  }
  /// Scrolls the cards until the target can be tapped.
  void Reach(const std::string& target) {
    // Stops after twelve drags even if the target has not come into reach, and reports nothing;
    // the tap that follows in the caller has to reveal that.
    for (int drags = 0; drags < 12 && !driver.CanTap(target); ++drags) {
      driver.Drag({640, 600}, {640, 450});
      Wait(0.5);
    }
  }
  // Choosing takes two steps: the card's select button opens the choice of place, and the second
  // tap settles it. Places count from 0, so 5 is the sixth.
  void ChooseFor(int customer, int place) {
    const std::string select = fmt::format("card{}/bottom/select", customer);
    Reach(select);
    Tap(select);
    Tap(fmt::format("ShopCustomer::ChangeCustomer({})", place));
  }

  // Gives a reference into the live save, so assigning to it changes the player's data at once. It
  // finds the record by position, which relies on the list being in id order; an id outside the
  // list throws.
  static CustomerData& Saved(int id) { return User().dataCustomer.listCustomerDatas.at(id); }
  // Replaces the whole record, so pieces held before are lost. A test that wants both must set
  // process after this call, and the same goes for Disown().
  static void Own(int id, bool selected) { Saved(id) = {.id = id, .unlocked = true, .selected = selected, .level = 1}; }
  static void Disown(int id) { Saved(id) = {.id = id}; }
  // Lists the customers flagged as selected in the order of the saved list, whatever places they
  // hold. Places() tells the order in the shop instead, with kNoCustomer for a place without
  // anyone.
  static std::vector<int> LineUp() {
    std::vector<int> ids;
    for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
      if (customer.selected) ids.push_back(customer.id);
    }
    return ids;
  }
  static std::vector<int> Places() { return ShopCustomer::instance->Places(); }
  /// Hides whatever notice or popup is open over the shop, which the back key would close too.
  void Dismiss() {
    // Counted afresh on each pass, because the shop is itself one of the popups: with it open the
    // loop stops at one and leaves it there, otherwise it empties the stack.
    const auto shops = [] { return ShopCustomer::instance && ShopCustomer::instance->IsOpen() ? 1u : 0u; };
    while (Popups().size() > shops()) {
      driver.Back();
      Wait(0.5);
    }
    // This notice does not go with the back key presses above, so it is hidden directly.
    if (IsShown("no_ads")) engine::SceneRoot().Find("no_ads")->SetActive(false);
  }
  // Adds up the pieces of all customers, so that a test can check how many a box gave without
  // knowing who received them.
  static int PiecesHeld() {
    const auto& all = User().dataCustomer.listCustomerDatas;
    return std::accumulate(all.begin(), all.end(), 0, [](int sum, const CustomerData& c) { return sum + c.process; });
  }
};

TEST_F(CustomerShopTest, AnUnlockAndALevelUpOutliveACrashAStepLater) {
  Begin();
  Saved(5).process = 20;
  Open();
  Reach("card5/info");
  Tap("card5/info");
  Tap(kUnlock);
  Tap(kLevelUp);
  // Leaves a tenth of a second between the last tap and the kill, so both purchases must be saved
  // as they happen and not at some later orderly exit.
  Wait(.1);
  driver.Kill();
  Restart();
  EXPECT_EQ(Saved(5).level, 2);
  EXPECT_EQ(Saved(5).process, 0);
  EXPECT_EQ(Player().Gem, 490);
}

TEST_F(CustomerShopTest, ACustomerIsUnlockedLevelledChosenAndThenWalksIntoALevel) {
  Begin();
  Saved(5).process = 20;
  Open();
  EXPECT_EQ(TextAt("owned/value"), "6 / 43");

  Reach("card5/info");
  Tap("card5/info");
  Tap(kUnlock);
  EXPECT_EQ(Saved(5).level, 1);
  EXPECT_EQ(Saved(5).process, 10);
  EXPECT_EQ(TextAt("owned/value"), "7 / 43");
  Tap(kLevelUp);
  EXPECT_EQ(Saved(5).level, 2);
  EXPECT_EQ(Saved(5).process, 0);
  EXPECT_EQ(Player().Gem, 490);
  EXPECT_EQ(TextAt("badge/value"), "Lv.2");
  Tap(kCloseInfo);
  Wait(0.5);

  ChooseFor(5, 0);
  EXPECT_FALSE(IsShown("change_place"));
  // Customer 5 takes the first place from customer 1, and the others stay put. The last entry is
  // the sixth place, which this player has not opened yet.
  EXPECT_THAT(Places(), ElementsAre(5, 7, 8, 9, 10, kNoCustomer));
  EXPECT_THAT(LineUp(), ElementsAre(5, 7, 8, 9, 10));
  Wait(4);
  Close();

  TapInView("level4");
  Tap("PopUpSelectMap::Play");
  WaitForScene("Restaurent1");
  std::vector<int> walkers;
  const Crowd& crowd = *GameManager::instance->crowd;
  // The level keeps its customers in two lists. Both are gathered and sorted, since only who comes
  // matters here, and each chosen customer must appear exactly once.
  for (const auto* figures : {&crowd.character(), &crowd.listCharOder()}) {
    for (const auto& figure : *figures) walkers.push_back(figure->id);
  }
  std::ranges::sort(walkers);
  EXPECT_THAT(walkers, ElementsAre(5, 7, 8, 9, 10));
}

TEST_F(CustomerShopTest, AChangeLeftHalfMadeIsUndone) {
  Begin();
  Open();
  const std::vector<int> before = LineUp();
  Tap("card2/bottom/select");
  EXPECT_TRUE(Saved(2).selected);  // the one being placed counts as chosen meanwhile
  Tap("ShopCustomer::ClosePopupChange");
  EXPECT_EQ(LineUp(), before);
  EXPECT_TRUE(IsShown("card2/bottom/select"));

  Tap("card2/bottom/select");
  // Here the game restarts while the choice is still open. The temporary flag on customer 2 must
  // not survive in the save as a sixth chosen customer.
  Restart();
  EXPECT_EQ(LineUp(), before);
}

TEST_F(CustomerShopTest, AnEmptyPlaceIsFreeAndTakesTheNewcomerAlone) {
  Begin();
  for (int id : {2, 10}) Disown(id);
  // Exactly five are chosen, which fills the five open places, so only the sixth place bought with
  // an ad can be free for the newcomer.
  for (int id : {0, 1, 7, 8, 9}) Own(id, true);
  Saved(5).process = 10;
  Open();
  // An ad that gives no reward must leave the limit at 5 and the button in place.
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("ShopCustomer::UnlockSLotAds");
  Wait(1);
  EXPECT_EQ(User().dataCustomer.maxCustomer, 5);
  EXPECT_TRUE(IsShown("btn_slot"));
  EXPECT_FALSE(IsShown("no_ads"));

  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("ShopCustomer::UnlockSLotAds");
  Wait(1);
  EXPECT_EQ(User().dataCustomer.maxCustomer, 6);
  EXPECT_FALSE(IsShown("btn_slot"));
  EXPECT_THAT(Places(), ElementsAre(0, 1, 7, 8, 9, kNoCustomer));

  Reach("card5/info");
  Tap("card5/info");
  Tap(kUnlock);
  Tap(kCloseInfo);
  Wait(0.5);
  ChooseFor(5, 5);
  // The newcomer goes into the free place and displaces nobody. LineUp() shows the same six by id,
  // so 5 stands third there and last here.
  EXPECT_THAT(Places(), ElementsAre(0, 1, 7, 8, 9, 5));
  EXPECT_THAT(LineUp(), ElementsAre(0, 1, 5, 7, 8, 9));
}

TEST_F(CustomerShopTest, ThePlacesFollowTheFlagsEachTimeTheShopIsShown) {
  Begin();
  // Seven customers are flagged for five places. Opening the shop keeps the first five by id and
  // clears the flags of 5 and 6 in the save.
  for (int id = 0; id < 7; ++id) Own(id, true);
  for (int id : {7, 8, 9, 10}) Saved(id).selected = false;
  Open();
  EXPECT_THAT(LineUp(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(Places(), ElementsAre(0, 1, 2, 3, 4, kNoCustomer));
  Close();

  // The flags change while the shop is closed. On reopening, 10 takes the place that 3 has left,
  // and 4 keeps its own instead of moving up.
  Saved(3).selected = false;
  Saved(10).selected = true;
  Tap("btnShopCustomer");
  EXPECT_THAT(Places(), ElementsAre(0, 1, 2, 10, 4, kNoCustomer));
  EXPECT_TRUE(IsShown("card10/bottom/selected"));
  EXPECT_TRUE(IsShown("card3/bottom/select"));
}

TEST_F(CustomerShopTest, TheCardsListOwnedCustomersThenHotAndNewOnesThenTheRest) {
  Begin();
  Open();
  std::vector<std::string> first;
  const engine::Node& cards = *engine::SceneRoot().Find("cards");
  // The order of the child nodes is the order of the cards. The first six are the owned customers
  // by id, the next five the hot and new ones, and customer 5 leads the rest.
  for (int i = 0; i < 14; ++i) first.push_back(cards.Child(i).name());
  EXPECT_THAT(first, ElementsAre("card1", "card2", "card7", "card8", "card9", "card10", "card42", "card41", "card40",
                                 "card23", "card18", "card5", "card0", "card3"));
}

TEST_F(CustomerShopTest, ALevelUpAsksForWhatIsMissingFirstTheGems) {
  struct Case {
    int pieces;
    int gems;
    std::string opens;
    int level;
    std::string shortOfGems = "false";
  };
  // With a price of 10 pieces and 10 gems, the second case lacks both and must ask for gems first.
  // The third and fourth differ only in the remote setting, which swaps the gem shop for free
  // gems. The last has exactly enough and goes through.
  const Case cases[] = {
      {.pieces = 0, .gems = 500, .opens = "piece_top_up", .level = 1},
      {.pieces = 0, .gems = 9, .opens = "gem_top_up", .level = 1},
      {.pieces = 10, .gems = 9, .opens = "gem_top_up", .level = 1},
      {.pieces = 10, .gems = 9, .opens = "free_gem", .level = 1, .shortOfGems = "true"},
      {.pieces = 10, .gems = 10, .opens = "customer_info", .level = 2, .shortOfGems = "true"},
  };
  Begin();
  Open();
  Player().countAdsGem = 0;
  for (const Case& c : cases) {
    Saved(8) = {.id = 8, .unlocked = true, .process = c.pieces, .selected = true, .level = 1};
    Player().Gem = c.gems;
    RemoteConfigController::instance->user_love_reward_ads_gem = c.shortOfGems;
    Tap("card8/info");
    Tap(kLevelUp);
    Wait(0.5);
    EXPECT_EQ(Popups().back(), c.opens) << c.pieces << " pieces, " << c.gems << " gems";
    EXPECT_EQ(Saved(8).level, c.level);
    // A refused level-up takes no gems; the one that succeeds spends all 10.
    EXPECT_EQ(Player().Gem, c.level == 1 ? c.gems : 0);
    Dismiss();
  }

  // At the top level nothing is left to buy, so the buttons, the piece count and the preview of
  // the next patience must all be gone.
  Saved(8).level = kTopCustomerLevel;
  Tap("card8/info");
  EXPECT_FALSE(IsShown("customer_info/level_up"));
  EXPECT_FALSE(IsShown("customer_info/unlock"));
  EXPECT_FALSE(IsShown("info_pieces"));
  EXPECT_FALSE(IsShown("patience/next"));
  EXPECT_EQ(engine::SceneRoot().Find("customer_info/badge")->Get<engine::Image>()->sprite().name,
            "customer_shop/shop/vip");
}

TEST_F(CustomerShopTest, PiecesBoughtWithTheShopOpenLandOnTheirCards) {
  Begin();
  // One gem short of the price of three boxes, so the purchase is refused and the 29 gems stay.
  Player().Gem = 29;
  Open();
  Tap("ShopCustomer::OpenPiece");
  Tap("GetMorePiece::Open3Box");
  EXPECT_EQ(Player().Gem, 29);
  EXPECT_EQ(Popups().back(), "gem_top_up");
  driver.Back();
  Wait(0.5);

  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("ShopCustomer::OpenPiece");
  Tap("GetMorePiece::Open1Box");
  WaitUntil([&] { return IsShown("no_ads"); }, 2);
  Dismiss();

  Player().Gem = 30;
  const int before = PiecesHeld();
  Tap("ShopCustomer::OpenPiece");
  Tap("GetMorePiece::Open3Box");
  EXPECT_EQ(Player().Gem, 0);
  Tap(kClaim);
  // The gems are gone as soon as the boxes are bought, but the pieces are added only after their
  // flight to the cards.
  EXPECT_EQ(PiecesHeld(), before);  // the pieces count once they land
  Wait(3);
  EXPECT_EQ(PiecesHeld(), before + 9);

  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("ShopCustomer::OpenPiece");
  Tap("GetMorePiece::Open1Box");
  Tap(kClaim);
  Wait(3);
  // Three boxes gave 9 pieces and the single box from the ad gives 2 more, 11 in all.
  EXPECT_EQ(PiecesHeld(), before + 11);

  const engine::Node& first = engine::SceneRoot().Find("cards")->Child(0);
  // Card names are the word card and the id, so cutting four characters leaves the number: card12
  // gives 12.
  const int id = std::stoi(first.name().substr(4));
  EXPECT_GT(Saved(id).process, 0);
  const engine::Text& bar = *engine::SceneRoot().Find(first.name() + "/pieces/label")->Get<engine::Text>();
  EXPECT_THAT(bar.text(), testing::StartsWith(std::to_string(Saved(id).process) + " / "));
}

TEST_F(CustomerShopTest, TheLessonPutsCustomerTwoOnThirdPlaceOnceAndOnlyWhereItIsNeeded) {
  struct Case {
    bool twoChosen;
    bool leaveAtOnce;
    std::vector<int> lineUp;
  };
  // The starting line-up is 1, 7, 8, 9, 10. In the first case the lesson puts 2 on the third
  // place, so 8 goes. In the second, 2 is already flagged, which makes six, and opening the shop
  // drops the last, 10. In the third the player leaves before the lesson and the line-up stays.
  const Case cases[] = {
      {.twoChosen = false, .leaveAtOnce = false, .lineUp = {1, 2, 7, 9, 10}},
      {.twoChosen = true, .leaveAtOnce = false, .lineUp = {1, 2, 7, 8, 9}},
      {.twoChosen = false, .leaveAtOnce = true, .lineUp = {1, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    Begin();
    User().dataCustomer.tutShopCustomer = 0;
    if (c.twoChosen) Saved(2).selected = true;
    Open();
    if (c.leaveAtOnce) Close();
    Wait(1);
    // Only the first case has a lesson to follow, and it takes two taps: one for the card and one
    // for the place.
    if (!c.twoChosen && !c.leaveAtOnce) {
      Tap(kSpotlight);
      Wait(1);
      Tap(kSpotlight);
    }
    Wait(1);
    EXPECT_FALSE(TutorialControl::IsShowing());
    EXPECT_EQ(LineUp(), c.lineUp);
    // The lesson counts as done in all three cases, even when it was not needed or the player
    // left, so reopening the shop below must not bring it back.
    EXPECT_EQ(User().dataCustomer.tutShopCustomer, 1);
    if (!IsShown("customer_shop")) Tap("btnShopCustomer");
    Wait(1);
    EXPECT_FALSE(TutorialControl::IsShowing());
    driver.Quit();
  }
}

TEST_F(CustomerShopTest, TheTwoOffersHandOverTheirCustomersWithoutChoosingThem) {
  Begin();
  // Customer 4 is owned before the bundle is bought, to show that a repeated customer keeps level
  // 1 and still receives the pieces.
  Own(4, false);
  Open();
  Tap("ShopCustomer::ClickBundle");
  Tap("ShopCustomer::clickBuyBundle");
  for (int id : {0, 4, 12, 5, 13}) {
    EXPECT_TRUE(Saved(id).unlocked) << id;
    EXPECT_FALSE(Saved(id).selected) << id;
    EXPECT_EQ(Saved(id).process, Tables().listBaseCustomer[id].piece_unlock) << id;
  }
  EXPECT_EQ(Saved(4).level, 1);
  EXPECT_EQ(Saved(12).level, 0);
  EXPECT_TRUE(User().dataCustomer.buyBundleCustomer);
  EXPECT_FALSE(IsShown("btn_bundle"));

  Tap("ShopCustomer::ClickUnlockAll");
  Tap("ShopCustomer::clickBuyUnlockAll");
  for (const BaseCustomer& kind : Tables().listBaseCustomer) EXPECT_TRUE(Saved(kind.id).unlocked) << kind.id;
  // Customer 5 is in both offers, so the pieces for one unlock have been added twice.
  EXPECT_EQ(Saved(5).process, 2 * Tables().listBaseCustomer[5].piece_unlock);
  EXPECT_TRUE(User().dataCustomer.buyAllCustomer);
  EXPECT_FALSE(IsShown("btn_everyone"));
  // The offers must also stay hidden when the shop is built up again from the save, not just right
  // after the purchase.
  Close();
  Tap("btnShopCustomer");
  EXPECT_FALSE(IsShown("btn_bundle"));
  EXPECT_FALSE(IsShown("btn_everyone"));
}

TEST_F(CustomerShopTest, TheMissionsOfNewCustomersAndOfCoinsLeadToTheShop) {
  Begin();
  OpenMap();
  Wait(1);
  for (const char* mission : {"purchase_new_customer", "spend_coins"}) {
    Hub().GoMission(mission);
    EXPECT_TRUE(IsShown("customer_shop"));
    // The map's own controls are hidden while the shop covers them and must return when it closes.
    EXPECT_FALSE(IsShown("SafeArea"));
    Close();
    EXPECT_TRUE(IsShown("SafeArea"));
  }
}

TEST_F(CustomerShopTest, TheLevelStartLeadsToTheShopAndPointsTheWayOnce) {
  // This early player has the change button locked at the level start; the second player, further
  // on, has it open.
  Prepare("0:2");
  OpenMap();
  TapInView("level3");
  ASSERT_EQ(Player().levelMax, 3);
  EXPECT_FALSE(IsShown("btnchange"));
  EXPECT_TRUE(IsShown("btnchangeLock"));
  driver.Quit();

  Prepare("0:21");
  // Set to 0 so that the level start shows its lesson first. Its tap replaces the level start with
  // the shop, whose own two-step lesson follows.
  User().dataCustomer.tutShopCustomer = 0;
  OpenMap();
  TapInView("level5");
  Wait(0.5);
  ASSERT_TRUE(TutorialControl::IsShowing());
  Tap(kSpotlight);
  Wait(0.5);
  EXPECT_TRUE(IsShown("customer_shop"));
  EXPECT_FALSE(IsShown("level_start"));
  Wait(1);
  Tap(kSpotlight);  // the shop's own lesson follows
  Wait(1);
  Tap(kSpotlight);
  Wait(1);
  Close();

  TapInView("level5");
  Wait(0.5);
  // With the lesson behind the player, the level start shows no spotlight, and the change button
  // leads to the shop directly.
  EXPECT_FALSE(TutorialControl::IsShowing());
  Tap("btnchange");
  EXPECT_TRUE(IsShown("customer_shop"));
}

}  // namespace
}  // namespace zaffrin
