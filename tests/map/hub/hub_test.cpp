/*
 * Checks what the player meets on the map: the counters, the shelf of buttons, the back key, the
 * popup that greets an arrival and the sprites that carry earnings. Most tests start from a saved
 * progress through Arrive, which closes the entry popup; those that care about that popup use
 * Enter and leave it open. EntryTest then asks the hub for one popup after another, while
 * FlyInTest hands earnings to DataPlayScenes and loads the map again, as if a level had just
 * ended. The save, DataPlayScenes and the tuning are shared with the running game, so a test has
 * to write them before the call that is meant to read them.
 */
#include "map/hub/hub_test.h"

#include "core/scenes/data_play_scenes.h"
#include "map/hub/menu.h"
#include "map/level_start/pop_up_select_map.h"
#include "platform/ads.h"
#include "progression/customer_shop/customer_shop.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Counts the active children of fly_in with this name, so a sprite that has been switched off
// counts as landed. The result of Find is used at once, so the loaded scene must have a fly_in
// node.
int FlyingSprites(std::string_view name) {
  return std::ranges::count_if(engine::SceneRoot().Find("fly_in")->Children(),
                               [&](const auto& sprite) { return sprite->name() == name && sprite->activeSelf(); });
}

TEST_F(HubTest, CountersShowTheSelectedWorldsMoneyAndFloatOnlyRises) {
  Arrive({.progress = "1:4", .save = R"({"publicData": {"Gem": 70, "Coin": [11, 250, 0, 0, 0]}})"});
  EXPECT_EQ(TextAt("coins/value"), "250");
  EXPECT_EQ(TextAt("gems/value"), "70");

  Hub().SetSpoon(40);
  Hub().SetCoin(275);
  Wait(0.3);
  EXPECT_EQ(TextAt("gems/value"), "40");
  EXPECT_EQ(TextAt("coins/value"), "275");
  // The gems fell by 30 and the coins rose by 25, so just one of the two changes may leave a text
  // with a plus sign.
  EXPECT_THAT(Texts(), Contains(StartsWith("+")).Times(1));
  EXPECT_THAT(Texts(), Contains("+25"));
  // Progress "1:4" selects world 1, whose money is the second entry of Coin; the first world's 11
  // must not move.
  EXPECT_EQ(Player().Coin[0], 11);
}

TEST_F(HubTest, ButtonsComeWithTheLevel) {
  Arrive({.progress = "0:4"});
  for (const auto& [button, level] : {std::pair{"btnStarterPack", 3}, {"showAdsItembtn", 10}, {"btnWorldMap", 50}}) {
    // Each button is tried one level short of its threshold and then on it: btnStarterPack is
    // hidden at 2 and shown at 3.
    for (const int reached : {level - 1, level}) {
      Player().levelMax = reached;
      Hub().menu->ShowHideBtnMenu();
      EXPECT_EQ(IsShown(button), reached == level) << button << " at " << reached;
    }
  }
  // levelMax is still 50 from the loop, well past this button's threshold of 10, so only the
  // tuning can be what hides it.
  RemoteConfigController::instance->show_slot_machine_ads_item = 1;
  Hub().menu->ShowHideBtnMenu();
  EXPECT_FALSE(IsShown("showAdsItembtn"));
  EXPECT_FALSE(IsShown("btnBackCity"));
}

TEST_F(HubTest, ACrowdedShelfKeepsItsButtonsApartAndOffTheRoad) {
  Arrive({.progress = "0:55"});
  for (int i = 0; i < 12; ++i)
    NodeAt("btnStarterPack").Copy(NodeAt(i % 2 ? "upper_shelf/events" : "upper_shelf/offers"));
  Hub().menu->ShowHideBtnMenu();

  std::vector<engine::Vec2> places;
  for (const engine::Node* button : NodeAt("upper_shelf").FindAll("*/*")) {
    // The factor brings world positions to the scale of Size() and of the bounds below, which run
    // from -640 to 640 across.
    if (button->activeSelf()) places.push_back(button->WorldPosition() * 72);
  }
  // The size is taken before scaling, so the shelf's own scale has to be applied to get the width
  // on screen.
  const engine::Vec2 size = NodeAt("btnStarterPack").Size() * NodeAt("upper_shelf/offers").scale().x;
  // Once sorted, the first place is the leftmost button and the last the rightmost. Comparing
  // neighbours is then enough: if each centre lies a full width from the next, no two buttons of
  // that width overlap.
  std::ranges::sort(places, {}, &engine::Vec2::x);
  // Twelve copies and at least two buttons of the map's own have to be found, or the spacing
  // checks would pass on a nearly empty shelf.
  ASSERT_GE(places.size(), 14u);
  EXPECT_GE(places.front().x - size.x / 2, -640);
  EXPECT_LE(places.back().x + size.x / 2, 640);
  EXPECT_GE(places.front().y - size.y / 2, 150);
  for (std::size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i].x - places[i - 1].x, size.x);
}

TEST_F(HubTest, TheBackKeyAsksBeforeQuittingAndTakesTheQuestionAway) {
  Arrive({.progress = "0:4"});
  driver.Back();
  EXPECT_THAT(Popups(), ElementsAre("confirm_quit"));
  driver.Back();
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(HubTest, TheBackKeyLeavesTheCustomerShopForTheMap) {
  Arrive({.progress = "0:20"});
  Tap("SelectLevelControl::OpenShopCustomer");
  Wait(1);
  Tap("ShopCustomer::OpenPiece");
  // This press is spent on what OpenPiece has put up, so the shop must still be open after it; the
  // second press leaves the shop.
  driver.Back();
  Wait(1);
  EXPECT_TRUE(Hub().shopCustomer->IsOpen());
  driver.Back();
  Wait(1);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(Hub().shopCustomer->IsOpen());
  EXPECT_TRUE(driver.CanTap("SettingControl::Init"));
}

TEST_F(HubTest, TheLifeCounterOffersHeartsOnlyWhileOneIsMissing) {
  Arrive({.progress = "0:4", .save = R"({"publicData": {"heart": 4, "timeunheart": "03/04/2031 15:30:00"}})"});
  Tap("SelectLevelControl::ClickOpenPopUp");
  EXPECT_THAT(Popups(), ElementsAre("heart_top_up"));
  Dismiss();
  // Ten minutes must be enough for the missing heart to come back, and the short wait lets the
  // counter follow.
  driver.Skip(600);
  Wait(1.1);
  EXPECT_FALSE(driver.CanTap("SelectLevelControl::ClickOpenPopUp"));
}

class EntryTest : public HubTest {
 protected:
  /// What each of so many choices opens.
  std::vector<std::string> Choices(int count) {
    std::vector<std::string> opened;
    for (int i = 0; i < count; ++i) {
      // After Enter a popup is already open, and it counts as the first choice. A call that opens
      // nothing is recorded as an empty string, so the result has exactly count entries.
      if (Popups().empty()) Hub().ShowPopUpMenuScene();
      opened.push_back(TopPopup());
      Dismiss();
    }
    return opened;
  }
};

TEST_F(EntryTest, TheBigSaleComesOnceAndBeforeTheRunsOpeningOffer) {
  Enter({.progress = "0:45", .save = R"({"publicData": {"showBigSale": 0}})"});
  const std::vector<std::string> opened = Choices(12);
  EXPECT_THAT(opened, Contains("big_sale").Times(1));
  // If starter_pack never came, its search would stop at the end of the list, which also lies
  // behind big_sale. The next check is therefore needed to prove that it did come.
  EXPECT_LT(std::ranges::find(opened, "big_sale"), std::ranges::find(opened, "starter_pack"));
  EXPECT_THAT(opened, Contains("starter_pack"));
}

TEST_F(EntryTest, ACompletedPassLevelComesBeforeTheRunsOpeningOffer) {
  Enter(
      {.progress = "0:80",
       .save =
           R"({"publicData": {"showBigSale": 1, "timecupcake": "01/01/2099 00:00:00"}, "eventData": {"dataBattlePass": {"exp": 100000}}})"});
  // The expected order rests on this tuning value, so the test stops here if it no longer holds.
  ASSERT_LT(RemoteConfigController::instance->percent_show_freegem, 70);
  EXPECT_THAT(Popups(), ElementsAre("battle_pass"));
  Dismiss();
  EXPECT_THAT(Choices(1), ElementsAre("starter_pack"));
}

TEST_F(EntryTest, TheDrawFollowsTheTuningAndWhatHasBeenBought) {
  Enter(
      {.progress = "0:4",
       .save =
           R"({"publicData": {"buy_startpack": 1}, "eventData": {"dataPackSale": {"listBuyPack": ["WomenDaySale"]}}})"});
  TuningValues& tuning = *RemoteConfigController::instance;
  // Percentages at the edge of the draw or beyond it make the outcome certain: here neither may
  // win, while 101 further down makes the next level win at once.
  tuning.percent_show_freegem = -1;
  tuning.percent_show_nextlevel = 0;
  // Other popups may take their turn first, so the bundle only has to be among six choices. After
  // it is bought, a single choice settles each step.
  EXPECT_THAT(Choices(6), Contains("customer_bundle"));
  User().dataCustomer.buyBundleCustomer = true;
  EXPECT_THAT(Choices(1), ElementsAre("bundle_pack"));
  Player().countAdsForce = 16;
  EXPECT_THAT(Choices(1), ElementsAre("remove_ads"));
  Player().removeads = 1;
  EXPECT_THAT(Choices(1), ElementsAre("bundle_pack"));
  tuning.percent_show_nextlevel = 101;
  EXPECT_THAT(Choices(1), ElementsAre(PopUpSelectMap::instance->node().name()));
  // Levels count from zero here, so 4 is the first one not yet won at progress "0:4".
  EXPECT_EQ(DataPlayScenes->level, 4);
}

TEST_F(EntryTest, NothingOpensOverAnotherPopup) {
  Arrive({.progress = "0:45"});
  // The sale is made due again, so that only the open settings can hold it back. The last check
  // shows that the refused call did not use it up.
  Player().showBigSale = 0;
  Tap("SettingControl::Init");
  Hub().ShowPopUpMenuScene();
  EXPECT_THAT(Popups(), ElementsAre("settings"));
  EXPECT_EQ(Player().showBigSale, 0);
}

class FlyInTest : public HubTest {
 protected:
  // The earnings have to be in place before the load, since the new map picks them up as it
  // starts. The wait ends when the handle to the old hub turns null; without it the checks could
  // still be looking at the map that is going away.
  void ReturnWith(StructSelectMap earned) {
    DataPlayScenes->newData = earned;
    const auto before = SelectLevelControl::instance;
    engine::LoadScene(WorldMapScene());
    WaitUntil([&] { return !before; });
    Wait(0.3);
  }
};

TEST_F(FlyInTest, EarningsFlyOnceAndTheEntryPopupWaitsForTheLast) {
  // This last level's marker does not move, so its end does not call the hub while the sprites are in the air.
  Arrive({.progress = "0:45"});
  User().levelSave.saveMap[User().levelSave.lastLevel].indexChil = 3;
  // Makes an entry popup due, so that there is one to be held back by the flight.
  Player().showBigSale = 0;
  const int tickets = Player().Item[StringData::ItemTicket];
  const int gems = Player().Gem;
  ReturnWith({.gold = 120, .key = 1, .spoon = 3, .ticket = 1});
  // Sprites stand for an amount and do not count it: 120 gold fly as eight coins.
  EXPECT_EQ(FlyingSprites("flying_coin"), 8);
  EXPECT_GE(FlyingSprites("flying_gem"), 3);
  EXPECT_EQ(FlyingSprites("flying_key"), 1);
  EXPECT_THAT(Popups(), IsEmpty());

  WaitUntil([&] { return !Popups().empty(); }, 3);
  // A second call must find nothing left to fly, and the ticket may have been added only once.
  Hub().EndAnimSelectLevel();
  EXPECT_EQ(FlyingSprites("flying_coin") + FlyingSprites("flying_gem") + FlyingSprites("flying_key"), 0);
  EXPECT_EQ(Player().Item[StringData::ItemTicket], tickets + 1);
  // The three spoon fly as gems, yet the balance stays as it was: the flight shows them and does
  // not credit them.
  EXPECT_EQ(Player().Gem, gems);
}

TEST_F(FlyInTest, CoinsFillAShownKittyBankUpToItsBrim) {
  Arrive({.progress = "0:45"});
  ASSERT_TRUE(IsShown("btnPiggyBank"));
  DataPiggyBank& bank = User().eventData.dataPiggyBank;
  // With 9 and 10 as bounds the random gain is 9, as the upper one is not drawn. The bank goes
  // from 50 to 59, and then 68 is cut to the brim of 65, where it stays.
  std::tie(bank.countGem, bank.maxGem, bank.minRandom, bank.maxRandom) = std::tuple(50, 65, 9, 10);
  for (const int expected : {59, 65, 65}) {
    // The hub uses earnings up when it flies them, so each round has to set them again.
    DataPlayScenes->newData->gold = 10;
    Hub().EndAnimSelectLevel();
    EXPECT_EQ(bank.countGem, expected);
    EXPECT_EQ(bank.isFull, expected == 65);
  }
  EXPECT_EQ(FlyingSprites("flying_gem"), 12);
}

TEST_F(FlyInTest, WithNothingEarnedTheNextLevelOpensIfItWasAskedFor) {
  Arrive({.progress = "0:6"});
  DataPlayScenes->next = true;
  ReturnWith({});
  EXPECT_TRUE(PopUpSelectMap::instance->activeSelf());
  EXPECT_EQ(DataPlayScenes->level, 6);
  // The request is cleared once it is met, so a later arrival does not open the level again.
  EXPECT_FALSE(DataPlayScenes->next);
}

TEST_F(FlyInTest, TheNextLevelWaitsForTheEarningsToLand) {
  Arrive({.progress = "0:6"});
  // The last level's marker has moved on a tier, and its end asks the hub to go on while the coins are in the air.
  User().levelSave.saveMap[User().levelSave.lastLevel].indexChil = 2;
  DataPlayScenes->isRunAnim = true;
  DataPlayScenes->next = true;
  ReturnWith({.gold = 120});
  bool overTheCoins = false;
  WaitUntil(
      [&] {
        // Looked at on every poll and remembered, because a popup that came too early could not be
        // told from a timely one after the coins have landed.
        overTheCoins |= FlyingSprites("flying_coin") > 0 && !Popups().empty();
        return FlyingSprites("flying_coin") == 0;
      },
      3);
  EXPECT_FALSE(overTheCoins);
  Wait(0.1);
  EXPECT_THAT(Popups(), ElementsAre("level_start"));
  EXPECT_EQ(DataPlayScenes->level, User().GetNextLevel(0));
}

TEST_F(FlyInTest, TheLastKeyAndThenTheTaxiLeadToTheOtherWorlds) {
  Arrive({.progress = "0:115"});
  ReturnWith({.key = 1});
  // Other entry popups may be due first, so they are closed until all_keys has its turn. The limit
  // of eight ends the search if it does not come, and the check below then fails.
  for (int i = 0; i < 8 && TopPopup() != "all_keys"; ++i) {
    Dismiss();
    Hub().ShowPopUpMenuScene();
  }
  EXPECT_THAT(Popups(), ElementsAre("all_keys"));
  Dismiss();
  // all_keys has just been closed, so the taxi has to bring it back for its travel button to be
  // tapped.
  Tap("TaxiControl::ClickME");
  Tap("all_keys/panel/footer/travel");
  WaitForScene("SelectWorldMap");
}

TEST_F(HubTest, AnEventsMapHasItsOwnButtonsAndTwoWaysBack) {
  Arrive({.progress = "1:4"});
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  // Closes whatever greets the arrival, so that both visits start from a bare event map.
  const auto visit = [&] {
    LoadingControl::instance->Loading("event_hub");
    WaitForScene("event_hub");
    Wait(0.3);
    Dismiss();
  };
  visit();
  EXPECT_TRUE(User().useHeartEvent);
  EXPECT_FALSE(IsShown("btnWorldMap") || IsShown("btnSaleFoodTruck"));
  Tap("btnSaleFoodCourt");
  Tap("MapOffers::Buy(foodcourt_sale)");
  EXPECT_FALSE(IsShown("btnSaleFoodCourt"));
  driver.Back();
  WaitForScene("selectmap1");
  EXPECT_FALSE(User().useHeartEvent);

  visit();
  Tap("SelectLevelControl::BackCity");
  WaitForScene("selectmap1");
}

TEST_F(HubTest, AMissionLeadsWhereItCanBeDone) {
  Arrive({.progress = "0:6"});
  // This mission opens nothing, which makes sure that the level popup seen next comes from
  // use_candy.
  Hub().GoMission("spend_gem");
  EXPECT_THAT(Popups(), IsEmpty());
  Hub().GoMission("use_candy");
  EXPECT_TRUE(PopUpSelectMap::instance->activeSelf());
  EXPECT_EQ(DataPlayScenes->level, 6);
}

}  // namespace
}  // namespace zaffrin
