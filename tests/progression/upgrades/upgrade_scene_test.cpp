/*
 * Checks the upgrade scene from the player's side: tiles are chosen, steps bought with coins or
 * gems, and the results read from the saved levels, the purse, the popups and the stove's picture.
 * Most cases launch with a purse written as JSON, enter the scene and buy through a tile's card.
 * Others go on into a level, restart or kill the game, to see that a purchase changes the cooking
 * and is kept. Prices come from the tables instead of being written out, and are read before the
 * purchase.
 */
#include "core/tables/base_data_all.h"
#include "core/tutorial/tutorial_control.h"
#include "level/level_test.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/shared/cooking_slot.h"
#include "progression/upgrades/upgrade_control.h"
#include "progression/upgrades/upgrade_tile.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UpgradeSceneTest : public LevelTest {
 protected:
  static constexpr char kBuy[] = "UpgradePopup::Click";

  // Doubled braces are fmt's way of writing a plain one: Purse(1000, 0) gives {"publicData":
  // {"Coin": [1000], "Gem": 0}}. Only the first purse is filled.
  static std::string Purse(int coins, int gems) {
    return fmt::format(R"({{"publicData": {{"Coin": [{}], "Gem": {}}}}})", coins, gems);
  }
  void Visit(int coins, int gems, std::string progress = "0:6") {
    Launch({.progress = std::move(progress), .save = Purse(coins, gems)});
    EnterShop("Upgrade 1");
  }
  void Choose(std::string_view id) { Tap(fmt::format("tile_{}/choose", id)); }
  void Buy(std::string_view id) {
    Choose(id);
    Tap(kBuy);
  }
  // The restaurant is counted from 0 here, while the tables number theirs from 1.
  static int LevelOf(std::string_view id, int restaurant = 0) {
    return User().dataUpgrade.dataUpgrades.at(restaurant).info[id];
  }
  // Reads the step that the item stands at now, so callers ask before they buy.
  static int PriceOf(std::string_view id) {
    return UpgradeItem::Find(User().World().baseUpgrade[0], 0, id)->Step().price;
  }
  // Goes by which tiles have their advice node switched on and keeps the order of the tiles.
  static std::vector<std::string> Recommended() {
    std::vector<std::string> ids;
    for (const auto& tile : Upgrades().itemUpgrades) {
      if (tile->node().Find("advice")->activeSelf()) ids.push_back(tile->item().record().id);
    }
    return ids;
  }
  // The node has the same path in the upgrade scene and in a level, so the two looks can be
  // compared.
  static std::string StoveLook() { return engine::SceneRoot().Find("stove/body")->Get<engine::Image>()->sprite().name; }
};

TEST_F(UpgradeSceneTest, TheFirstLessonLeadsFromLevelFivesPopupThroughTwoPurchases) {
  Launch({.progress = "0:4",
          .save = R"({"publicData": {"Coin": [1000], "tutorial": {"tutorial": 2, "firstopenshop": 0}}})"});
  const int price = PriceOf("donutkitchen") + PriceOf("donutspace");
  Tap("DataLevelControl::Play");
  WaitForScene("selectmap0");
  Wait(1);
  while (!Popups().empty()) driver.Back();
  Tap("level5");
  WaitUntil([&] { return Says("tut_upgrade"); });
  Tap(kSpotlight);
  WaitForScene("Upgrade 1");
  WaitUntil([&] { return Says("tut_fistupgrade1"); }, 1);
  const engine::Node& board = *engine::SceneRoot().Find("signboard");
  // Four taps on the spotlight carry the lesson through both purchases, after which no guide may
  // be left.
  for (int step = 0; step < 4; ++step) {
    // The guide leaves the board that says what the scene is for in sight.
    if (const engine::Node* guide = engine::SceneRoot().Find("tutorial/speech"); guide && guide->activeInScene()) {
      // Both boxes are brought to the canvas and cut against each other, so an empty result means
      // no overlap. The guide is measured at rest, not on its way in.
      EXPECT_TRUE(guide->ToCanvasAtRest().Bounds(guide->Box()).Within(board.ToCanvas().Bounds(board.Box())).Empty())
          << "step " << step;
    }
    Tap(kSpotlight);
  }

  EXPECT_FALSE(TutorialControl::IsShowing());
  EXPECT_EQ(LevelOf("donutkitchen"), 1);
  EXPECT_EQ(LevelOf("donutspace"), 1);
  EXPECT_EQ(Player().Coin[0], 1000 - price);
  driver.Back();
  WaitForScene("selectmap0");
  // A second visit must not start the lesson again.
  EnterShop("Upgrade 1");
  EXPECT_FALSE(TutorialControl::IsShowing());
}

TEST_F(UpgradeSceneTest, AnUpgradeIsSeenAtOnceAndFeltInTheNextLevel) {
  struct Shift {
    std::string look;
    bool thirdPan;
    double secondsToCook;
    int earned;
  };
  // Plays the same opening of the same level before and after the purchases, so a difference
  // between two shifts comes from the upgrades. The seconds are read right after the dough goes
  // in, and the tolerance of 0.2 below allows for the steps in between.
  const auto work = [&] {
    OpenTrial("1-1");
    Tap(kDough);
    const double seconds = engine::SceneRoot().Find(kPan)->Get<CookingSlot>()->SecondsLeft();
    return Shift{StoveLook(), IsShown("stove/slot2"), seconds, game().kitchenManager->equipment().Gold("donut")};
  };
  Launch({.progress = "0:6", .save = Purse(1000, 0)});
  const Shift before = work();

  EnterShop("Upgrade 1");
  Buy("donutkitchen");
  // Taken while still in the upgrade scene, to prove that the level later shows the very stove
  // that the scene promised.
  const std::string shown = StoveLook();
  Buy("donut");
  const Shift after = work();

  EXPECT_NE(after.look, before.look);
  EXPECT_EQ(after.look, shown);
  EXPECT_TRUE(after.thirdPan && !before.thirdPan);
  EXPECT_NEAR(before.secondsToCook - after.secondsToCook, 1, 0.2);
  EXPECT_GT(after.earned, before.earned);
}

TEST_F(UpgradeSceneTest, QuittingInTheSceneKeepsUpgradesAndBoughtCoins) {
  // The 50 gems go entirely on coin_pack1, which gives 500 coins to pay for the kitchen.
  Visit(0, 50);
  const int price = PriceOf("donutkitchen");
  Tap("UpgradeControl::OpemGetMoreCoin");
  Tap("UpgradeControl::BuyGold(coin_pack1)");
  Buy("donutkitchen");
  Restart();
  EXPECT_EQ(LevelOf("donutkitchen"), 1);
  EXPECT_EQ(Player().Coin[0], 500 - price);
  EXPECT_EQ(Player().Gem, 0);
}

TEST_F(UpgradeSceneTest, WhatIsBoughtInTheSceneOutlivesACrashAStepLater) {
  Visit(1000, 0);
  Buy("donutkitchen");
  Tap("UpgradeControl::OpenGetMoreSpoon");
  Tap("GetMoreSpoon::Buy1");
  const int gems = Player().Gem;
  ASSERT_GT(gems, 0);
  Wait(.1);
  driver.Kill();
  Restart();
  EXPECT_EQ(LevelOf("donutkitchen"), 1);
  EXPECT_EQ(Player().Gem, gems);
}

TEST_F(UpgradeSceneTest, GemsMakeUpForMissingCoinsRoundedDown) {
  Visit(0, 2);
  // Being 29 coins short costs 2 gems, with the fraction dropped. That is the whole purse, so
  // coins and gems both end at 0.
  Player().Coin[0] = PriceOf("donut") - 29;
  Buy("donut");
  Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("upgrade_card", "upgrade_confirmation"));
  EXPECT_EQ(TextAt("gems_paid/amount"), "+2");
  // Going back closes the confirmation alone and leaves the level at 0. Only ClickConfirm buys.
  driver.Back();
  EXPECT_THAT(Popups(), ElementsAre("upgrade_card"));
  EXPECT_EQ(LevelOf("donut"), 0);

  Tap(kBuy);
  Tap("UpgradePopup::ClickConfirm");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(LevelOf("donut"), 1);
  EXPECT_EQ(Player().Coin[0], 0);
  EXPECT_EQ(Player().Gem, 0);
}

TEST_F(UpgradeSceneTest, APlayerWhoCannotPayIsLedToTheTopUpsAndThePriceFollows) {
  Visit(0, 0);
  Choose("donut");
  EXPECT_FALSE(IsShown("offer/buy"));
  Tap("offer/find");
  Tap("UpgradeControl::BuyGold(coin_pack1)");
  // The popups are listed from the bottom up. The coin pack costs gems that the player lacks, so
  // the gem top-up lands on the coin one.
  EXPECT_THAT(Popups(), ElementsAre("upgrade_card", "coin_top_up", "gem_top_up"));
  EXPECT_EQ(Player().Coin[0], 0);
  driver.Back();

  // This pack pays out with no gems in the purse. The card underneath has to follow the new coins
  // without being opened again.
  Tap("UpgradeControl::BuyGold(coin_pack3)");
  EXPECT_EQ(Player().Coin[0], 3000);
  EXPECT_FALSE(IsShown("shortfall"));
  Tap(kBuy);
  EXPECT_EQ(LevelOf("donut"), 1);
}

TEST_F(UpgradeSceneTest, TheEarliestDueStepIsRecommendedAndLockedTilesNameTheirLevel) {
  Visit(1000, 0, "0:3");
  EXPECT_THAT(Recommended(), ElementsAre("donutkitchen"));
  Buy("donutkitchen");
  EXPECT_THAT(Recommended(), ElementsAre("donutspace"));
  Buy("donutspace");
  EXPECT_THAT(Recommended(), IsEmpty());

  Tap("tile_coffee/ask");
  // The table's value is one below the level named to the player. The blank after the number keeps
  // level 1 from matching level 12.
  const int level = User().World().baseUpgrade[0].Food("coffee")->levelUnlock + 1;
  EXPECT_THAT(TextAt("upgrade_lock/panel/content/text"), testing::HasSubstr(fmt::format("level {} ", level)));
}

TEST_F(UpgradeSceneTest, ATileOpensWithItsEffectOnlyOnce) {
  const auto unlocking = [] { return engine::SceneRoot().Find("tile_donut")->Get<engine::Animator>()->Current(); };
  Visit(0, 0);
  EXPECT_EQ(unlocking(), "unlock");
  // The tile must have opened before the restart, so that the second visit finds it idle.
  WaitUntil([&] { return IsShown("tile_donut/open"); });
  Restart();
  EnterShop("Upgrade 1");
  EXPECT_EQ(unlocking(), "idle");
}

TEST_F(UpgradeSceneTest, EveryRestaurantCanBeBoughtToTheTopAndNoFurther) {
  const std::string rich = R"({"publicData": {"Coin": [9000000, 9000000, 9000000, 9000000, 9000000]}})";
  Launch({.progress = "4:120", .save = rich});
  for (int world = 0; world < User().max_index_world; ++world) {
    // Sets the player's world and the user's data together, as the tables, scenes and purse used
    // below follow from them.
    User().Init(Player().selectworld = world);
    for (const ListBaseUpgrade& restaurant : User().World().baseUpgrade) {
      if (restaurant.id.empty()) continue;
      SCOPED_TRACE(restaurant.id);
      EnterShop(User().World().UpgradeScene(restaurant.number));
      for (const auto& tile : Upgrades().itemUpgrades) {
        // An item starts at 0 and each purchase raises it by one, so kTopUpgrade rounds reach the
        // top.
        for (int step = 0; step < kTopUpgrade; ++step) Buy(tile->item().record().id);
      }
      for (const Upgradable* item : restaurant.Items())
        EXPECT_EQ(LevelOf(item->id, restaurant.number - 1), kTopUpgrade);
      // The save also keeps a flag for a finished restaurant, which has to agree with the levels
      // of its items.
      EXPECT_TRUE(Player().dataUpgrade[world].listdataUpgradeString[restaurant.number - 1].isFull);

      Choose(Upgrades().itemUpgrades[0]->item().record().id);
      EXPECT_FALSE(driver.CanTap(kBuy));
    }
  }
}

}  // namespace
}  // namespace zaffrin
