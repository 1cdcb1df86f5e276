/*
 * Opens the gates along the map, both gifts and restaurants, and checks that each pays its reward
 * once, whatever interrupts it. A test prepares a save, adjusts its keys or tiers, and only then
 * opens the map, which works out from them what is open, missing or half built. Restarts in the
 * middle show what had already been saved. The last test plays a level to its end and follows the
 * popups that come after it.
 */
#include <numeric>

#include "bot/autoplay.h"
#include "map/world/map_test.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// The end pointer is not included, so ItemCandyRain and what follows it are left out of the sum.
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

  // Whatever is read after this had to be saved when the gift was paid, and the reopened game must
  // not pay it again.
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
  // The stars line counts the levels of tier 3 or better: of 443322 four qualify, hence 4/6.
  for (const auto& [gate, text, says] : cases) {
    TapInView(gate);
    EXPECT_THAT(TextAt(text), HasSubstr(says));
    driver.Back();
    Wait(0.7);
  }

  // The six levels now stand at 443333. All of them have a 3, so the gift goes on to ask for gold,
  // which only the two with a 4 have reached, hence 2/6.
  SetTiers(9, "33");
  TapInView("giftMap1");
  EXPECT_TRUE(IsShown("stars_view/gold"));
  EXPECT_THAT(TextAt("stars_view/done"), EndsWith(" : 2/6"));
  Tap("GiftOpen::Find2");
  Wait(1);
  // Levels 6 and 7 have their 4 already, so level 8 is the first one still short of gold.
  EXPECT_EQ(ClipOf("levels/level8"), "hight");
  EXPECT_NE(ClipOf("levels/level7"), "hight");

  SetTiers(5, "444444");
  TapInView("giftMap1");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(MapTest, KeysThatWereWonButNotCountedStillOpenTheNextGate) {
  Prepare("0:11");
  StandBeforeGate(2);
  // The count is put below the 11 levels won. Opening the map has to raise it to 11 before it
  // looks at the gates, or the second one would stay shut.
  User().levelSave.curKey = 3;
  OpenMap();
  EXPECT_EQ(Player().datalevel[0].curKey, 11);
  Wait(1);
  EXPECT_EQ(User().levelSave.indexLimit, 2);
}

TEST_F(MapTest, ARestaurantIsBuiltAsItsKeysComeIn) {
  Prepare("0:31");
  // One key decides between the bare site and its walls. The second round holds one key more than
  // the 31 levels won, and the map keeps it, as the 32/35 below shows.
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
    // The items are paid by the time the popup can be answered, while the gems are still to come.
    EXPECT_EQ(ItemsHeld(), items + 3);
    EXPECT_EQ(Player().Gem, gems);

    if (!quits) {
      driver.Back();
      Wait(3);
      EXPECT_TRUE(driver.CanTap("level36"));
    }
    // In the second round the game restarts with the reward still open, and the gems must be paid
    // all the same.
    Restart();
    EXPECT_EQ(Player().Gem, gems + 3);
    EXPECT_EQ(ItemsHeld(), items + 3);
    EXPECT_TRUE(User().HasUnlimitedHearts());
    EXPECT_EQ(User().levelSave.levelUnlock, 35);
  }
}

TEST_F(MapTest, TheFirstRestaurantShowsItsPopupsOneAfterAnotherAndLosesNone) {
  using Names = std::vector<std::string>;
  const struct {
    bool restarts;  // before the map is seen again, so that no interstitial has been shown in this run
    Names come;
  } cases[] = {{false, {"restaurant_reward", "rate", "starter_pack"}},
               {true, {"ad_card", "restaurant_reward", "rate", "starter_pack"}}};
  for (const auto& [restarts, come] : cases) {
    SCOPED_TRACE(restarts);
    Prepare("0:34");
    OpenMap();
    Wait(1);
    ASSERT_THAT(Popups(), IsEmpty());
    // Makes the rating due, so that it has to find its place in the queue.
    Player().rateInGame = false;
    Tap("level35");
    Tap("PopUpSelectMap::Play");
    ASSERT_TRUE(Autoplay(driver).won);
    WaitUntil([&] { return driver.CanTap("EndGameControl::Greate"); });
    // The win is saved but the map has not been seen since, so the opening has to be made up for
    // after the restart.
    if (restarts) {
      Restart();
      platform::Ads().SetOutcome(platform::AdOutcome::Card);
      RemoteConfigController::instance->level_open_event_plaing = 1000;
      Tap("DataLevelControl::Play");
    } else {
      Tap("EndGameControl::Greate");
    }
    RemoteConfigController::instance->percent_show_freegem = 50;  // the run's opening offer, before any draw
    WaitForScene(WorldMapScene());

    // Each is read for a second and closed; the next may come only then.
    Names came;
    double open = 0, quiet = 0;
    // Polls four times a second until nothing has been open for five seconds, or gives up after a
    // minute.
    for (double time = 0; quiet < 5 && time < 60; time += 0.25) {
      const Names popups = Popups();
      // The tip is the ad before the opening, whose popup is put up under it as the ad appears.
      EXPECT_TRUE(popups.size() <= 1 || (popups == Names{"restaurant_reward", "ad_card"}))
          << testing::PrintToString(popups);
      // A popup stays up for several polls, so it is noted only when it differs from the last one
      // noted.
      if (!popups.empty() && (came.empty() || came.back() != popups.back())) came.push_back(popups.back());
      quiet = popups.empty() ? quiet + 0.25 : 0;
      open = popups.empty() ? 0 : open + 0.25;
      if (open >= 1) driver.Back();
      Wait(0.25);
    }
    EXPECT_EQ(came, come);
    EXPECT_EQ(User().levelSave.levelUnlock, 35);
  }
}

}  // namespace
}  // namespace zaffrin
