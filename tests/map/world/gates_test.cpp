#include <numeric>

#include "map/world/map_test.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

int ItemsHeld() { return std::accumulate(&Player().Item[0], &Player().Item[StringData::ItemCandyRain], 0); }

TEST_F(MapTest, AReadyGiftOpensItselfOncePaysAndRevealsItsStage) {
  Prepare("0:5");
  StandBeforeGate(1);
  const int gems = Player().Gem;
  OpenMap();
  Tap("giftMap1");
  Wait(5);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Player().Gem, gems + 3);
  EXPECT_TRUE(IsShown("levels/level11"));
  EXPECT_EQ(At("current_marker").WorldPosition(), At("levels/level6").WorldPosition());
  EXPECT_TRUE(IsShown("giftMap2/key_count"));

  driver.Kill();
  Restart();
  EXPECT_EQ(Player().Gem, gems + 3);
  EXPECT_EQ(User().levelSave.indexLimit, 1);
  EXPECT_EQ(User().levelSave.saveMap[5].indexChil, 1);
}

TEST_F(MapTest, AGiftSaysWhatIsMissing) {
  Prepare("0:13");
  SetTiers(5, "443322");
  OpenMap();
  Wait(1);
  const struct {
    const char* gate;
    const char* text;
    const char* says;
  } cases[] = {{"giftMap3", "keys_view/have", " : 13/17"},
               {"giftMap4", "unlock_view/first", "Level 23"},
               {"giftMap1", "stars_view/done", " : 4/6"}};
  for (const auto& [gate, text, says] : cases) {
    TapInView(gate);
    EXPECT_THAT(TextAt(text), HasSubstr(says));
    driver.Back();
    Wait(0.7);
  }

  SetTiers(9, "33");
  TapInView("giftMap1");
  EXPECT_TRUE(IsShown("stars_view/gold"));
  EXPECT_THAT(TextAt("stars_view/done"), EndsWith(" : 2/6"));
  Tap("GiftOpen::Find2");
  Wait(1);
  EXPECT_EQ(ClipOf("levels/level8"), "hight");
  EXPECT_NE(ClipOf("levels/level7"), "hight");

  SetTiers(5, "444444");
  TapInView("giftMap1");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(MapTest, KeysThatWereWonButNotCountedStillOpenTheNextGate) {
  Prepare("0:11");
  StandBeforeGate(2);
  User().levelSave.curKey = 3;
  OpenMap();
  EXPECT_EQ(Player().datalevel[0].curKey, 11);
  Wait(1);
  EXPECT_EQ(User().levelSave.indexLimit, 2);
}

TEST_F(MapTest, ARestaurantIsBuiltAsItsKeysComeIn) {
  Prepare("0:31");
  for (const auto& [keys, art] : {std::pair{31, "map/road/site"}, {32, "map/road/site_walls"}}) {
    User().levelSave.curKey = keys;
    OpenMap();
    EXPECT_EQ(At("restaurant2/site").Get<engine::Image>()->sprite().name, art);
  }
  Wait(1);
  TapInView("restaurant2/lot");
  EXPECT_THAT(Popups(), ElementsAre("restaurant_info"));
  EXPECT_THAT(TextAt("restaurant_info/panel/content/count"), EndsWith(": 32/35"));
}

TEST_F(MapTest, AReadyRestaurantOpensAndItsRewardIsPaidOnceHoweverItIsLeft) {
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits);
    Prepare("0:35");
    StandBeforeGate(6);
    const int gems = Player().Gem, items = ItemsHeld();
    OpenMap();
    WaitUntil([&] { return driver.CanTap("RewardedOpenSLM::GeatJob"); });
    EXPECT_EQ(ItemsHeld(), items + 3);
    EXPECT_EQ(Player().Gem, gems);

    if (!quits) {
      driver.Back();
      Wait(3);
      EXPECT_TRUE(driver.CanTap("level36"));
    }
    Restart();
    EXPECT_EQ(Player().Gem, gems + 3);
    EXPECT_EQ(ItemsHeld(), items + 3);
    EXPECT_TRUE(User().HasUnlimitedHearts());
    EXPECT_EQ(User().levelSave.levelUnlock, 35);
  }
}

}  // namespace
}  // namespace zaffrin
