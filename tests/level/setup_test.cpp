/*
 * Checks what is settled when a level starts: the tier, the menu, the upgrades and the boosters
 * that are paid for. Most tests write the save or the hand-over first, then enter the shop and
 * compare the game with both. The event manager exists only after a visit to the map, so Calendar
 * comes before changes to an event. The last two tests call the menu and preset functions
 * directly, without a running game.
 */
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "level/level_test.h"
#include "level/setup/restaurant_setup.h"
#include "level/stations/kitchen_manager.h"
#include "services/services_test.h"

namespace zaffrin {
namespace {

using LevelSetup = LevelTest;
using testing::ElementsAre;

TEST_F(LevelSetup, TheSavedTierIsPlayedAndCountsForTheWeeklyEventUntilItsKeyIsWon) {
  LaunchVeteran();
  const auto& tiers = Tables().Levels("World1")[0].baseMap;  // the first tier has the key
  struct Case {
    int saved, tier;
    bool counts;
  };
  // Saved tiers count from 1, so 2 plays tiers[1]. The ends are held in range: 0 plays the first
  // tier, and 4 plays tiers[2] and not tiers[3].
  for (const Case& row : {Case{1, 0, true}, {2, 1, false}, {4, 2, false}, {0, 0, true}}) {
    SCOPED_TRACE(row.saved);
    User().levelSave.saveMap[0].indexChil = row.saved;
    OpenLevel(1);
    EXPECT_EQ(game().baseMap, &tiers[row.tier]);
    EXPECT_EQ(game().isBonusEvent, row.counts);
  }
}

TEST_F(LevelSetup, TheLevelStartBringsAnUpgradeAboveTheTopDownInTheRecordToo) {
  LaunchVeteran();
  // Both names are references into the live data, so they show what the level start changes.
  UpgradeLevels& working = User().dataUpgrade.dataUpgrades[0].info;
  const DataUpgradeString& record = Player().dataUpgrade[0].listdataUpgradeString[0];
  const std::string above = record.id[0], top = record.id[1];
  working[above] = 7;  // as a restore that the load did not see could leave it
  working[top] = kTopUpgrade;
  // If the record already stood at the top, the last check would prove nothing.
  ASSERT_LT(record.value[1], kTopUpgrade);
  OpenLevel(1);
  EXPECT_EQ(working[above], kTopUpgrade);
  // The first entry shows the lowered value reaching the record, and the next one shows a record
  // that lagged behind being raised.
  EXPECT_EQ(record.value[0], kTopUpgrade);
  EXPECT_EQ(record.value[1], kTopUpgrade);
}

TEST_F(LevelSetup, AMissingLevelCostsNothingAndLeadsBackToTheMap) {
  LaunchVeteran();
  *DataPlayScenes = {.typeWorld = "Trials", .listBoots = {1}, .isTest = true, .levelname = "77-1"};
  Stock(StringData::ItemBurnProofer) = 2;
  Player().heart = kMaxHearts;
  // EnterShop would wait for the restaurant, but this load ends on the map.
  LoadingControl::instance->Loading("Restaurent1");
  WaitForScene(WorldMapScene());
  EXPECT_EQ(Stock(StringData::ItemBurnProofer), 2);
  EXPECT_EQ(Player().heart, kMaxHearts);
}

TEST_F(LevelSetup, ABoosterCostsOneAndStaysOffWithoutStock) {
  LaunchVeteran();
  *DataPlayScenes = {.typeWorld = "Trials", .listBoots = {1, 1}, .isTest = true, .levelname = "4-3"};
  // Emptying all slots lets the later check compare the whole stock, so a charge to a wrong slot
  // would show.
  Player().Item.assign(StringData::kItemSlots, 0);
  Stock(StringData::Itemx2Coin) = Stock(StringData::ItemInstaCook) = 2;
  EnterShop();
  // Slot 0 was asked for too, but has no stock and stays off.
  EXPECT_THAT(game().listBoots, ElementsAre(0, 1, 0, 0, 0));
  EXPECT_THAT(Reported(R"("value":"true")"), ElementsAre(R"({"property":"durable_price_doubler","value":"true")"))
      << "only the booster that went to work";

  // Closing the pause charges only what is new: slot 0 still has no stock, slot 1 is already
  // working and keeps its 1, and slot 3 goes from 2 to 1.
  game().listBootOnPause = {1, 1, 0, 1, 0};
  game().ClosePause();
  EXPECT_THAT(DataPlayScenes->listBoots, ElementsAre(0, 1, 0, 1, 0));
  EXPECT_THAT(Player().Item, ElementsAre(0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Reported(R"("value":"true")"), ElementsAre(R"({"property":"durable_price_doubler","value":"true")",
                                                         R"({"property":"durable_instant_cook","value":"true")"));
}

TEST_F(LevelSetup, OrdersHoldOnlyWhatThePlayerHasUnlocked) {
  Launch({.progress = "0:2"});
  OpenLevel(1);
  const std::vector<std::string>& menu = game().kitchenManager->idFoodOder;
  // The set drops repeats and sorts the names, so the expected ones stand in alphabetical order.
  EXPECT_THAT(std::set(menu.begin(), menu.end()), ElementsAre("donut", "donut_strawberry", "juice"));
}

TEST_F(LevelSetup, AFoodCourtLevelIsPlayedWithItsPresetAndAWinMovesItsSlotOn) {
  LaunchVeteran();
  Calendar().eventState = EventState::FoodCourt;
  DataBaseFoodCourt& court = DataBaseFoodCourt::instance->emplace();
  court.isEvent = true;
  court.indexSelect = 1;
  court.databasemapFoodCourt = {{}, {}, {{Tables().Levels("Trials").Find("6-1")}}};
  DataEventFoodCourt& saved = User().eventData.dataEventFoodCourt;
  // The selected slot 1 holds restaurant 2, the only one here with a level. A win therefore moves
  // levelIndex[1] from 0 to 1, which is past the end of that restaurant's list.
  saved.listRoundFoodCourt = {0, 2, 1};
  EnterShop();
  EXPECT_EQ(game().nameEvent, "food_court");
  EXPECT_THAT(game().kitchenManager->idFoodOder, testing::Contains("donut_cream"));
  EXPECT_THAT(game().kitchenManager->idFoodOder, testing::Not(testing::Contains("donut_sprinkles")));
  PlayToWin();
  Wait(5);
  EXPECT_THAT(saved.levelIndex, ElementsAre(0, 1, 0));
  EXPECT_EQ(ChooseLevel().baseMap, nullptr) << "that restaurant has no second level";
}

TEST(MenuReduction, ADishThatIsLeftAsNoneOfTheMenuBecomesTheFirst) {
  std::vector<std::string> menu = {"tea", "bun_1", "cake_1", "bun_jam_1", "jam", "bun_jam", "tea_bun"};
  // Only tea and bun are unlocked. "bun_jam_1" loses its jam and becomes "bun_1", which is on the
  // menu. "bun_jam" becomes "bun", which is not, so the first dish takes its place, as it does for
  // "cake_1" and "jam", which lose everything.
  ReduceMenu(menu, [](const std::string& food) { return food == "tea" || food == "bun"; });
  EXPECT_THAT(menu, ElementsAre("tea", "bun_1", "tea", "bun_1", "tea", "tea", "tea_bun"));
}

TEST(EventPreset, ZeroLocksAnItemAndTheFirstEntryOfAnIdHolds) {
  BaseFood jam, bun;
  jam.id = "jam";
  bun.id = "bun";
  BaseMap level;
  level.autoUpgrade =
      std::make_shared<BaseAutoUpgrade>(BaseAutoUpgrade{.autoUpgradeFood = {{&jam, 0}, {&bun, 3}, {&jam, 2}}});
  const StationTables tables = TablesFor(level, 0);
  // A preset value is one more than the level it gives: 3 unlocks the bun at level 2. For jam the
  // leading 0 holds, and the later 2 is ignored.
  EXPECT_THAT(*tables.dataUnlock, ElementsAre(testing::Pair("bun", 1), testing::Pair("jam", 0)));
  EXPECT_EQ(tables.levels["bun"], 2);
  EXPECT_EQ(tables.levels["jam"], 0);
}

}  // namespace
}  // namespace zaffrin
