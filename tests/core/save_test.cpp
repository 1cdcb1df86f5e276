/*
 * Checks how the player's data is stored, repaired, migrated and replaced, mostly by launching
 * with a chosen save or store and reading the loaded fields. The data lives in four JSON records
 * under fixed keys, while levels, upgrades and openings are edited through working forms that must
 * find their way back into those records. Restart keeps what was changed in memory, whereas Kill
 * loses whatever had not been saved by then, and the tests depend on that difference.
 */
#include <span>

#include "core/save/record_json.h"
#include "core/save/save_repair.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "platform/store.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using platform::Store;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

using SaveTest = GameTest;

std::vector<int> LineUp() {
  std::vector<int> ids;
  for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
    if (customer.selected) ids.push_back(customer.id);
  }
  return ids;
}

TEST_F(SaveTest, AFirstRunStoresTheFourRecordsInTheirFixedForm) {
  Launch();
  EXPECT_EQ(Store().GetInt("FirstLoadData"), 1);
  EXPECT_THAT(LineUp(), ElementsAre(1, 7, 8, 9, 10));
  EXPECT_EQ(Player().countAdsItemGamePlay, 5);
  // The records are read from the store below, so the game has to write them out first.
  Restart();

  // These checks compare raw text, so field names, their order and the lack of spaces are all part
  // of the stored form. Renaming or moving a field breaks them.
  EXPECT_THAT(Store().GetString("UserData"),
              StartsWith(R"({"listCustomerDatas":[{"id":0,"unlocked":false,"process":0,"selected":false,"level":0},)"));
  EXPECT_THAT(Store().GetString("UserData"), EndsWith(R"("buyAllCustomer":false,"VersionShop":"ver1.1"})"));
  EXPECT_THAT(Store().GetString("UserData1"),
              HasSubstr(R"("Item":[0,0,0,0,0,0,0,0,0,0,0,0],"Coin":[0,0,0,0,0],"Gem":0,)"));
  EXPECT_THAT(Store().GetString("UserData1"), HasSubstr(R"({"isNewUser":true,"timeEnd3Days":"03/07/2031 15:20:07"})"));
  EXPECT_THAT(Store().GetString("UserData2"),
              StartsWith(R"({"dataEventMotherDay":{"exchange_motherday":{},"flower":0,)"));
  EXPECT_THAT(Store().GetString("UserData2"), EndsWith(R"("listBuyPack":[],"yearSale":2031}})"));
  EXPECT_EQ(Store().GetString("UserData3"),
            R"({"time":"","countmissionClaim":0,"getGift":[false,false,false],)"
            R"("itemDailyMissions":[null,null,null,null,null,null,null,null,null,null]})");
  EXPECT_EQ(Player().levelMax, 1) << "worlds that have not been entered must not count";
}

TEST_F(SaveTest, WhatIsWrittenThroughTheWorkingFormsSurvivesARestart) {
  // Gives the first opening list a "pie" entry, which is changed further down.
  Launch({.save = R"({"publicData": {"dataOpen": [{"listdataOpenString": [{"id": ["pie"], "value": [{}]}]}]}})"});
  User().CreatDataNewWorld(3);  // moves the lists that the working forms look at
  User().levelSave.saveMap[0].indexChil = 3;
  // An entry under kNoLevel is no real level and must not be stored, so the map has 115 levels
  // again after the restart.
  User().levelSave.saveMap[UserData::kNoLevel].indexChil = 2;
  User().levelSave.curKey = 1;
  // Levels and upgrades go through their own save calls. The "pie" entry has none and must be
  // picked up when the game saves as a whole.
  User().SaveDataLevel(User().levelSave, 0);
  User().dataOpen.dataOpens[0].data["pie"].ingame = 1;
  User().dataUpgrade.dataUpgrades[1].info["oven"] = 2;
  User().SaveUpgrade(User().dataUpgrade.dataUpgrades[1], 1, 0);
  User().levelExtra()[1] = 7;
  User().eventData.dataEventMotherDay.exchange_motherday["gift0"] = true;
  User().dailymission.itemDailyMissions[3] = {.id = 9};
  User().dataCustomer.listCustomerDatas[1].level = 4;
  // The quotes, the line break and the two-byte letter must come back unchanged. The lone byte
  // 0xff is not valid UTF-8 and returns as the replacement character.
  Player().playerName = "\"Zoë\"\n\xff";
  Restart();

  EXPECT_EQ(User().levelSave.saveMap[0].indexChil, 3);
  EXPECT_EQ(User().levelSave.saveMap.size(), 115);
  EXPECT_EQ(User().levelSave.curKey, 1);
  EXPECT_EQ(User().dataOpen.dataOpens[0].data["pie"].ingame, 1);
  EXPECT_EQ(User().dataUpgrade.dataUpgrades[1].info["oven"], 2);
  EXPECT_EQ(User().levelExtra()[1], 7);
  EXPECT_TRUE(User().eventData.dataEventMotherDay.exchange_motherday["gift0"]);
  EXPECT_EQ(User().dailymission.itemDailyMissions[3]->id, 9);
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[1].level, 4);
  EXPECT_EQ(Player().playerName, "\"Zoë\"\n\uFFFD");
}

TEST_F(SaveTest, ACrashKeepsWhatWasThereAtTheLastPauseOrSceneSwitch) {
  Launch();
  Player().Gem = 1;
  // The pause stores 1. The 2 is set afterwards and goes with the kill.
  driver.game().Pause();
  Player().Gem = 2;
  driver.Kill();
  Restart();
  EXPECT_EQ(Player().Gem, 1);

  Player().Gem = 3;
  engine::LoadScene("pool_stage");
  // Lets the switch, which stores the 3, take place before the value changes again.
  Wait(.1);
  Player().Gem = 4;
  driver.Kill();
  Restart();
  EXPECT_EQ(Player().Gem, 3);
}

TEST_F(SaveTest, ADamagedRecordIsSetAsideAndTheOthersAreKept) {
  // The closing braces are missing, so the text cannot be parsed. Its countGem of 4 must not be
  // used in part: the count starts over at 0, and the text itself is kept under a second key.
  const std::string cut_short = R"({"dataPiggyBank":{"countGem":4)";
  Launch({.progress = "0:7",
          .save = R"({"publicData": {"Gem": 55}, "dataCustomer": {"maxCustomer": 6}})",
          .store = {{"UserData2", cut_short}, {"UserData3", ""}}});
  Restart();
  EXPECT_EQ(Player().Gem, 55);
  EXPECT_EQ(User().levelSave.levelUnlock, 7);
  EXPECT_EQ(User().dataCustomer.maxCustomer, 6);
  EXPECT_EQ(User().eventData.dataPiggyBank.countGem, 0);
  EXPECT_EQ(Store().GetString("UserData2.damaged"), cut_short);
}

TEST_F(SaveTest, BadFieldsAreRepairedAndTheirNeighboursKept) {
  // Good values sit among the bad ones, so a repair that threw away a whole record or list would
  // show up. Null counts as missing and takes the default, as minGem does with 50.
  Launch({.save = R"({
    "publicData": {"selectworld": 2, "Gem": 1e30, "heart": -3, "day": 99, "tutorial": null, "Item": [4, "x", -1, 7],
                   "Coin": "rich", "dataExtra": [null], "dataOpen": null,
                   "datalevel": [{"indexLimit": 500, "id": [1, 0], "value": [{"indexChil": 2}, {"indexChil": 77}]}],
                   "dataUpgrade": [{"listdataUpgradeString": [{"id": ["pie", "jam"], "value": [9]}]}]},
    "dataCustomer": {"listCustomerDatas": [{"id": 8, "level": 40, "unlocked": true}]},
    "eventData": {"dataPiggyBank": {"minGem": null, "countGem": 12}}})"});

  // The text and the negative number each become 0 in place, so the 7 keeps its position, and the
  // list is filled up to twelve.
  EXPECT_THAT(Player().Item, ElementsAre(4, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Player().Coin, ElementsAre(0, 0, 0, 0, 0));
  // Numbers out of range go to the nearest limit: 1e30 to 999,999,999, -3 hearts to 0 and day 99
  // to 6.
  EXPECT_EQ(Player().Gem, 999'999'999);
  EXPECT_EQ(Player().heart, 0);
  EXPECT_EQ(Player().day, 6);
  // World 2 is selected but only one world was saved, so the list grows to cover worlds 0 to 2.
  ASSERT_THAT(Player().datalevel, SizeIs(3));
  EXPECT_EQ(Player().datalevel[0].indexLimit, 15);
  // The values are put in the order of their ids. With ids [1, 0], level 0 owns the 77, which is
  // cut to 4, and level 1 owns the 2.
  EXPECT_EQ(Player().datalevel[0].value[0].indexChil, 4);
  EXPECT_EQ(Player().datalevel[0].value[1].indexChil, 2);
  EXPECT_EQ(User().levelSave.saveMap.size(), 120);
  EXPECT_THAT(User().levelExtra(), testing::AllOf(SizeIs(15), Each(-1)));

  const DataUpgradeString& upgrades = Player().dataUpgrade[0].listdataUpgradeString[0];
  // Both saved names stay, although "jam" had no value, and the upgrades from the tables are added
  // to them. The saved 9 for "pie" is cut to 2.
  EXPECT_THAT(upgrades.value, SizeIs(2 + Tables().listBaseDataWorldMap[0].baseUpgrade[0].Items().size()));
  EXPECT_EQ(upgrades.value[0], 2);
  // A customer's id follows its position in the list, so the saved 8 becomes 0, while the level of
  // 40 is cut to 5.
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[0].id, 0);
  EXPECT_EQ(User().dataCustomer.listCustomerDatas[0].level, 5);
  EXPECT_THAT(LineUp(), SizeIs(5));
  EXPECT_EQ(User().eventData.dataPiggyBank.minGem, 50);
  EXPECT_EQ(User().eventData.dataPiggyBank.countGem, 12);

  Launch({.save = R"({"publicData": {"selectworld": 5}})"});
  // Unlike the numbers above, a world out of range is not moved to the nearest one but goes back
  // to world 0.
  EXPECT_EQ(Player().selectworld, 0);
  EXPECT_THAT(Player().datalevel, SizeIs(1));
}

TEST_F(SaveTest, StarsAndLevelsAreRecountedUpToEachWorldsFirstClosedLevel) {
  // An open level gives its tier less one in stars: 3 + 1 in the first world and 0 in the second
  // make 4. The 0 closes the first world's count, so the 3 after it is ignored, and 2 + 1 open
  // levels give a levelMax of 3.
  const std::string worlds = R"("datalevel": [
      {"value": [{"indexChil": 4}, {"indexChil": 2}, {"indexChil": 0}, {"indexChil": 3}]}, {"value": [{"indexChil": 1}]}])";
  Launch({.save = R"({"publicData": {"star": 99, )" + worlds + "}}"});
  EXPECT_EQ(Player().star, 4);
  EXPECT_EQ(Player().levelMax, 3);
  Launch({.save = R"({"publicData": {"levelMax": 50, )" + worlds + "}}"});
  // A saved levelMax above the recount is kept, whereas the saved star count of 99 was replaced.
  EXPECT_EQ(Player().levelMax, 50);
}

TEST_F(SaveTest, AnOlderVersionGainsWhatItLacked) {
  Launch({.save = R"({
    "publicData": {"newData1_46": null, "checkNewUser": null, "staminaEvent": null, "checkDayUserLogin": null,
                   "tutorial": {"welcomeRome": 1, "welcomeTokyo": 1}, "timedailybonus": "03/05/2031 00:00:01"},
    "eventData": {"dataWelcomeSale": {"buyWelcomeSaleRome": true}},
    "dataCustomer": {"VersionShop": null, "listCustomerDatas": [{"selected": true}, {"level": 3}]}})"});

  EXPECT_EQ(Player().newData1_46.welcome, 2);
  EXPECT_EQ(Player().newData1_46.buyWelcomeSale, 1);
  // The periods run from the launch at 03/04/2031 15:20:07: three days end on 03/07 and thirty
  // days on 04/03. The login time is taken from timedailybonus instead.
  EXPECT_EQ(Player().checkNewUser.timeEnd3Days, "03/07/2031 15:20:07");
  EXPECT_EQ(Player().staminaEvent.time_unheart, "03/04/2031 15:20:07");
  EXPECT_EQ(Player().checkDayUserLogin.time30DayLogin, "04/03/2031 15:20:07");
  EXPECT_EQ(Player().timeLogin, "03/05/2031 00:00:01");
  const std::vector<CustomerData>& customers = User().dataCustomer.listCustomerDatas;
  ASSERT_THAT(customers, SizeIs(Tables().listBaseCustomer.size()));
  // Without a shop version the saved levels are not carried over: the 3 becomes 0, while the
  // selected customer gets level 1.
  EXPECT_THAT((std::vector{customers[0].level, customers[1].level, customers[2].level, customers[3].level}),
              ElementsAre(1, 0, 1, 0));
}

TEST_F(SaveTest, TheOldPerKeyStoreIsMigrated) {
  // Numbers in the old keys count in their own way: "gold2" lands in Coin[1] and "countitem1" in
  // Item[3]. The unreadable piggy bank must not stop the other keys from being taken over.
  Launch({.store = {{"spoon", "120"},
                    {"gold2", "300"},
                    {"countitem1", "4"},
                    {"firstcollectcandy", "1"},
                    {"opensound", "1"},
                    {"RemainAdsItem", "0"},
                    {"dailybonus", "03/05/2031 00:00:01"},
                    {"firstkey2", "1"},
                    {"TutShopCustomer", "2"},
                    {"start_weekendsale", "03/01/2031 00:00:01"},
                    {"weekendsaletime", "03/04/2031 00:00:01"},
                    {"DataEventFoodCourt", R"({"roundTruck":3})"},
                    {"DataEventFoodTruck", R"({"countFoodCourt":7})"},
                    {"DataPiggyBank", "{broken"},
                    {"levelSaveWorld2", R"({"curKey":1,"id":[0],"value":[{"indexChil":2}]})"},
                    {"dataExtraTimeWorld1", R"({"listLevelExtra":[{"levelExtra":[2,8]}]})"},
                    {"dataupgradeWorld12", R"({"isFull":true,"id":["pie"],"value":[2]})"}}});

  EXPECT_EQ(Player().Gem, 120);
  EXPECT_THAT(Player().Coin, ElementsAre(0, 300, 0, 0, 0));
  EXPECT_EQ(Player().Item[3], 4);
  EXPECT_EQ(Player().firstcollect[8], 1);
  // Despite the key's name, an "opensound" of 1 means that the sound is muted.
  EXPECT_TRUE(Player().muteSound);
  EXPECT_EQ(Player().countAdsItemGamePlay, 0);
  EXPECT_EQ(Player().timedailybonus, "03/05/2031 00:00:01");
  EXPECT_EQ(Player().tutorial.firstkey2, 1);
  EXPECT_EQ(Player().tutorial.TutShopCustomer, 0);
  EXPECT_EQ(User().dataCustomer.tutShopCustomer, 2);
  EXPECT_EQ(User().eventData.dataWeekendSale.timeEnd, "03/04/2031 00:00:01");
  // The two food events are stored crosswise in the old keys: the truck's rounds come from the
  // court's key, and the court's count from the truck's.
  EXPECT_EQ(User().eventData.dataEventFoodTruck.roundTruck, 3);
  EXPECT_EQ(User().eventData.dataEventFoodCourt.countFoodCourt, 7);
  ASSERT_THAT(Player().datalevel, SizeIs(2));
  EXPECT_EQ(Player().datalevel[1].curKey, 1);
  ASSERT_THAT(User().levelExtra(), SizeIs(15));
  EXPECT_THAT(std::span(User().levelExtra()).first(3), ElementsAre(2, 8, -1));
  EXPECT_TRUE(User().dataUpgrade.dataUpgrades[2].isFull);
  EXPECT_EQ(User().dataUpgrade.dataUpgrades[2].info["pie"], 2);
  // Migration leaves the old keys in the store.
  EXPECT_EQ(Store().GetInt("spoon"), 120);
}

TEST_F(SaveTest, ACloudSaveReplacesTheWorkingFormsAndMustBeWhole) {
  Launch({.progress = "1:9"});
  const std::string far_on = ToJson<SaveDataUser>(User());
  Launch();
  // One of the four records is absent, so the whole save is refused.
  EXPECT_FALSE(ReadCloudSave(R"({"publicData": {}, "eventData": {}, "dailymission": {}})"));
  // Extreme nesting must be turned down like any other bad text, without exhausting the stack.
  EXPECT_FALSE(ReadCloudSave(std::string(100'000, '[')));

  User().Replace(ReadCloudSave(far_on).value());
  // The 115 levels of world 0 plus levels 0 to 9 of world 1 make 125.
  EXPECT_EQ(Player().levelMax, 125);
  EXPECT_EQ(User().levelSave.curKey, 9);
  EXPECT_EQ(User().Stage().minLevel, 6);
  EXPECT_EQ(User().levelSave.saveMap.size(), 120);
}

}  // namespace
}  // namespace zaffrin
