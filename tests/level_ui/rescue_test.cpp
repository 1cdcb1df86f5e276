/*
 * Tests the offer that lets a failed level go on. A test starts a level, fails it, then pays from
 * stock, with gems or by watching an ad, and checks what was charged, what was added and that time
 * runs again. Further tests cover the bundle for a player short of gems, the hint, the reporting
 * of ads and the warning before mission progress is lost.
 */
#include "level_ui/shift_test.h"
#include "services/services_test.h"

namespace zaffrin {
namespace {

using RescueTest = ShiftTest;

enum class Pay { kItem, kGems, kAd };

struct RescueCase {
  int level;
  int slot;
  Pay pay;
  // What the rescue costs out of the 100 gems the test hands out; 0 when an item or an ad pays.
  int gems;
  int added;  // seconds or customers
};

class EachRescueTest : public ShiftTest, public testing::WithParamInterface<RescueCase> {};

TEST_P(EachRescueTest, IsPaidOnceAndTheLevelGoesOn) {
  const auto& [level, slot, pay, gems, added] = GetParam();
  Play(level);
  Player().Gem = 100;
  // Two in stock, so that a second charge from the double tap would show: exactly 1 must be left.
  Stock(slot) = pay == Pay::kItem ? 2 : 0;
  Fail();
  // No ad is offered on kNoAnger, which is why its item has no kAd row below.
  EXPECT_EQ(driver.CanTap("NotiEndGame::ClickAds"), level != kNoAnger);
  const int left = game().countValueViewT1();

  TapTwice(pay == Pay::kAd ? "NotiEndGame::ClickAds" : "NotiEndGame::ButtonClick");
  WaitUntil([this] { return Popups().empty(); });
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(game().countValueViewT1() - left, added);
  EXPECT_EQ(Player().Gem, 100 - gems);
  EXPECT_EQ(Stock(slot), pay == Pay::kItem ? 1 : 0);
  EXPECT_EQ(game().countCustomer, level == kGold ? 1 : 0);
  EXPECT_EQ(Lives::Count(), 5);
  Serve("juice");
}
INSTANTIATE_TEST_SUITE_P(Rescue, EachRescueTest,
                         testing::Values(RescueCase{24, StringData::ItemCustomer, Pay::kItem, 0, 3},
                                         RescueCase{24, StringData::ItemCustomer, Pay::kGems, 24, 3},
                                         RescueCase{24, StringData::ItemCustomer, Pay::kAd, 0, 1},
                                         RescueCase{26, StringData::ItemAdd30s, Pay::kItem, 0, 30},
                                         RescueCase{26, StringData::ItemAdd30s, Pay::kGems, 24, 30},
                                         RescueCase{26, StringData::ItemAdd30s, Pay::kAd, 0, 10},
                                         RescueCase{28, StringData::ItemSecondChange, Pay::kItem, 0, 0},
                                         RescueCase{28, StringData::ItemSecondChange, Pay::kGems, 30, 0}));

TEST_F(RescueTest, WithTooFewGemsTheOfferWaitsAndItsBundleBringsTheItem) {
  // One gem short of the 24 that 30 more seconds cost in the cases above.
  Play(kTimedDishes, R"({"publicData": {"Gem": 23}})");
  Fail();
  Tap("NotiEndGame::ButtonClick");
  EXPECT_TRUE(IsOnTop("gem_top_up"));
  driver.Back();
  Tap("NotiEndGame::BuyOutOFBunlde");
  EXPECT_TRUE(IsOnTop("rescue") && User().HasUnlimitedHearts());
  // The bundle brought 100 gems on top of the 23.
  EXPECT_EQ(TextAt("gem_count"), "Gems: 123");
  Tap("NotiEndGame::ButtonClick");
  EXPECT_EQ(Stock(StringData::ItemAdd30s), 2);
  Win();
}

TEST_F(RescueTest, AHintPointsAtASecondChanceInStock) {
  // The 0 leaves the hint still to be given; its spotlight then lies on the button that spends the
  // item.
  Play(kNoAnger, R"({"publicData": {"tutorial": {"firsttimeendgame2": 0}}})");
  Stock(StringData::ItemSecondChange) = 1;
  Fail();
  Tap(kSpotlight);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(Stock(StringData::ItemSecondChange), 0);
}

TEST_F(RescueTest, AnAdRescueIsReportedOnlyForTheEventsThatCountIt) {
  Play(kTimedDishes);
  const auto reported = [](std::string_view event) {
    // Counts by event name, so the reports of earlier rounds do not add to the present one.
    return std::ranges::count_if(Reported("_rewarded_video"), [&](const std::string& line) {
      return line.find("ad_item_gameplay") != line.npos && line.find(event) != line.npos;
    });
  };
  const struct {
    const char* event;
    int reported;
  } cases[] = {{kFoodCourt, 1}, {kLoveEvent, 1}, {kHalloween, 0}};
  for (const auto& [event, count] : cases) {
    Enter(kTimedDishes);
    game().nameEvent = event;
    Fail();
    Tap("NotiEndGame::ClickAds");
    WaitUntil([this] { return Popups().empty(); });
    EXPECT_EQ(reported(event), count) << event;
  }
}

TEST_F(RescueTest, AMissionsLevelAsksAgainBeforeItsProgressIsLost) {
  Play(kGold);
  driver.Skip(24 * 3600);  // to the playing event's Wednesday
  engine::Instantiate("calendar", engine::SceneRoot());
  // A reference into the user's data, so the checks below see each change the game makes to it.
  DataEventPlaying& event = User().eventData.dataEventPlaying;
  event.level_mission = kGold - 1;
  event.world_mission = 0;
  event.index_mission = 4;
  Tap("UIControl::OpenPause");
  Tap("UIControl::ConfirmQuit");
  Wait(0.5);
  EXPECT_EQ(TextAt("progress/label"), "4 / 15");
  driver.Back();
  EXPECT_TRUE(IsOnTop("pause_menu"));
  driver.Back();

  Lose();
  // Backing out of the warning returns to the offer with the progress kept; it is lost only once
  // the warning is confirmed below.
  driver.Back();
  EXPECT_TRUE(IsOnTop("rescue"));
  EXPECT_EQ(event.index_mission, 4);
  driver.Back();
  Tap("UIControl::ClosePopUpNhacNho");
  WaitUntil([this] { return IsOnTop("results"); });
  EXPECT_EQ(event.index_mission, 0);

  Enter(kGold);
  Win();
  EXPECT_EQ(event.index_mission, 1);
  EXPECT_EQ(event.level_mission, kGold);
}

}  // namespace
}  // namespace zaffrin
