/*
 * Feeds small XML texts to the table readers and checks the objects they build: a restaurant's
 * upgrade list, a folder of levels and an event's preset, then the pool of scene copies. The game
 * is launched before each test because the tables and the pool are reached through it. The event
 * test launches a second time to bring in its own save and assets. Faulty XML does not stop a
 * reader; it leaves problems behind that a test has to take.
 */
#include "app/folders.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TablesTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }
  // The path is only a label: its file name becomes the list's id, "pies", and appears in reported
  // problems. Text that does not parse fails at value().
  static engine::Element Xml(std::string_view text) { return engine::ParseXml(text, "some/pies.xml").value(); }
};

TEST_F(TablesTest, ARestaurantsLinesBecomeUpgradeSteps) {
  const ListBaseUpgrade pies = ListBaseUpgrade::Read(Xml(R"(<restaurant world="1" number="2">
      <kitchen id="oven" name="k" unlock="3" price="30 150" recommend="5 8" time="4 3 2" slots="1 2 3" burn="6.5"/>
      <space id="tray" name="s"/> <menu/> <food id="pie" name="f" value="5 7 9"/>
    </restaurant>)"));
  EXPECT_EQ(pies.id, "pies");
  // Items come out as food, kitchen, space, whatever their order in the XML, which here starts
  // with the kitchen.
  EXPECT_THAT(pies.Items(), ElementsAre(pies.Food("pie"), pies.Kitchen("oven"), pies.Space("tray")));
  // Index 1 takes the second entry of each list: price 150, recommend 8, time 3, slots 2. The
  // third info is 0, not the 6.5 given once as burn.
  const ItemKitchen& second = pies.Kitchen("oven")->item[1];
  EXPECT_EQ(second.pirceUpgrade, 150);
  EXPECT_EQ(second.levelUpgrade, 8);
  EXPECT_THAT(second.infos, ElementsAre(3, 2, 0));
  EXPECT_EQ(pies.Food("pie")->item[2].infos[kInfoValue], 9);
  // A space without numbers still has a first step, but one with no infos.
  EXPECT_THAT(pies.Space("tray")->item[0].infos, IsEmpty());
}

TEST_F(TablesTest, ATierIsFoundByItsNameAndByNothingElse) {
  const LevelFolder folder("Pies", Xml(R"(<levels>
      <tier id="2-3" goal="like 7" limit="countOder 2" rule="noAngry" first="1" spawn="4" walk="3" wait="25.5"
            tips="1 3 2 5 3 7" combo="2 4 6" orders="0 1+2+1" lesson="Tut_Candy"/>
    </levels>)"));
  // Names count from one and indexes from zero, so "2-3" lies at [1].baseMap[2] even though it is
  // the only tier in the XML.
  const BaseMap* tier = folder.Find("2-3");
  ASSERT_EQ(tier, &folder[1].baseMap[2]);
  EXPECT_EQ(tier->level, 2);
  EXPECT_EQ(tier->levelTarget, TypeLevelTarget::like);
  EXPECT_EQ(tier->typeLevel2, TypeLevel2::noAngry);
  EXPECT_EQ(tier->tut_name, BaseMap::TutorialName::Tut_Candy);
  // Tips are read in pairs, (1, 3), (2, 5) and (3, 7), so tip2 is the second pair. In orders, plus
  // signs join one customer's dishes, and a repeated dish is kept.
  EXPECT_THAT(tier->tip2, ElementsAre(2, 5));
  EXPECT_THAT(tier->listOderChars.at(1).value, ElementsAre(1, 2, 1));
  // "2-1" falls in the gap before the tier that was read, the next three fall outside the range,
  // and the last two do not have the form of a name.
  for (const char* name : {"2-1", "3-1", "2-4", "0-1", "2", "../2-3"}) EXPECT_EQ(folder.Find(name), nullptr) << name;
  EXPECT_EQ(Tables().Levels("../tables/worlds").size(), 0);
}

TEST_F(TablesTest, AnEventsPresetListsEveryItemOfItsRestaurant) {
  // Level 30 lies far beyond the two levels of the event, so the name below must come from the
  // last one.
  Launch({.save = R"({"eventData": {"dataEventLove": {"level_index": 30}}})",
          .extraAssets = {AssetFolder().parent_path() / "tests/core/pie_event"}});
  const DataBaseEventLove love;
  ASSERT_EQ(love.basemapEventLove.size(), 2);
  EXPECT_EQ(love.GetNameRes(), "PieHall") << "a finished event stays on its last level";

  const BaseAutoUpgrade& plain = *love.basemapEventLove[0]->autoUpgrade;
  const ListBaseUpgrade& pies = *Tables().FindRestaurant("pies");
  // Jam is listed at level 0 rather than left out.
  EXPECT_THAT(plain.autoUpgradeFood, ElementsAre(FieldsAre(pies.Food("pie"), 1), FieldsAre(pies.Food("jam"), 0)));
  EXPECT_THAT(plain.autoUpgradeKitchen, ElementsAre(FieldsAre(pies.Kitchen("oven"), 3)));
}

TEST_F(TablesTest, ADesignersSlipIsReportedWithItsLine) {
  // Only the problems matter, so the list is dropped. Each food has one slip. Leaving "value" out
  // is accepted, but giving two of its three numbers is not.
  ListBaseUpgrade::Read(Xml(R"(<restaurant>
      <food id="pie"/>
      <food id="jam" name="f" value="5 7"/>
      <food id="tea" name="f" unlock="soon"/>
      <food id="bun" name="f" prize="1 2"/>
    </restaurant>)"));
  EXPECT_THAT(engine::TakeProblems(), ElementsAre(HasSubstr(R"(pies.xml:2: "name" of <food> is missing)"),
                                                  HasSubstr(R"(pies.xml:3: "value" of <food> needs 3 values)"),
                                                  HasSubstr(R"(pies.xml:4: "unlock" of <food> cannot be read)"),
                                                  HasSubstr(R"(pies.xml:5: "prize" of <food> is unknown)")));
}

TEST_F(TablesTest, ThePoolHandsBackTheLongestWaitingLiveCopy) {
  BaseDataAll& pool = *BaseDataAll::instance;
  engine::LoadScene("pool_stage");
  Wait(.1);
  engine::Node& parent = engine::SceneRoot();
  engine::Node& original = *parent.Find("spare");
  engine::Node& first = pool.Pool(original, parent);
  engine::Node& second = pool.Pool(original, parent);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(original.activeSelf());

  pool.DePool(second);
  // The second return of the same copy must not count. If it did, the queue would be second,
  // second, first, and the next two requests would both get `second`.
  pool.DePool(second);
  pool.DePool(first);
  EXPECT_EQ(&pool.Pool(original, parent), &second);
  // A reused copy moves under the parent of the new request, even when that is another pooled
  // copy.
  EXPECT_EQ(&pool.Pool(original, second), &first);
  EXPECT_EQ(first.parent(), &second);

  pool.DePool(first);
  // The copy dies while it waits in the pool. The next request has to pass over it and still
  // deliver an active one.
  first.Destroy();
  Wait(.1);
  EXPECT_TRUE(pool.Pool(original, parent).activeInScene());
}

}  // namespace
}  // namespace zaffrin
