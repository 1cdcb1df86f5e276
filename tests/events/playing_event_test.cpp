/*
 * Checks three dated events on the map, the fifteen-mission challenge, the Mother's Day flower
 * trade and the Halloween countdown, each from a fixed clock and a hand-built save. Saved and
 * Challenge write that save as JSON, so a test can begin at a chosen count of missions or flowers
 * without playing up to it. Gifts are measured as the difference between the items before and
 * after the reward box is claimed, so the player's starting stock does not matter.
 */
#include "bot/autoplay.h"
#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "events/calendar/event_manager.h"
#include "map/hub/hub_test.h"
#include "platform/ads.h"

namespace zaffrin {
namespace {

using testing::Contains;
using testing::Not;

// The time of day enters the expected values below: the hour 15 in the challenge's next start, and
// the 08:39 left until midnight on Mother's Day.
constexpr char kWednesday[] = "2031-03-05T15:20:07Z";
constexpr char kMothersDay[] = "2031-05-10T15:20:07Z";
constexpr char kHalloween[] = "2031-10-16T15:20:07Z";

/// A player of world 0 past the events' level, whose daily reset is done, with these records of the events.
std::string Saved(std::string_view events, std::string_view player = "",
                  std::string_view nextReset = "12/31/2031 00:00:01") {
  // The player text is pasted straight after timeLogin, so it must begin with a comma, while the
  // events text must not. The default reset date lies after every clock used here, so no daily
  // reset comes due.
  return fmt::format(R"({{"publicData": {{"buy_startpack": 1, "timeLogin": "{}"{}}}, "eventData": {{{}}}}})", nextReset,
                     player, events);
}

std::string Challenge(int done, bool broken = false) {
  // The window holds the Wednesday clock, so the saved count is still valid at launch. The bool is
  // printed as true or false, which JSON accepts.
  return fmt::format(R"("dataEventPlaying": {{"index_mission": {}, "reset_mission": {}, "show_popup": true,
    "timeStart": "03/05/2031 00:00:01", "timeEnd": "03/07/2031 00:00:01"}})",
                     done, broken);
}

class PlayingEventTest : public HubTest {
 protected:
  void Claim() {
    // The box needs time to open before it can be tapped, and the wait after the tap lets the
    // payout reach the items before they are compared.
    WaitUntil([&] { return driver.CanTap("OpenBox::ClaimReward(1)"); });
    Tap("OpenBox::ClaimReward(1)");
    Wait(2);
  }
  static std::vector<int> Items() {
    const PublicData& player = Player();
    return {player.Item[StringData::ItemCrazyCombo], player.Item[StringData::ItemCandyRain],
            player.Item[StringData::ItemAdd30s], player.Item[StringData::ItemCustomer]};
  }
  // The result keeps the order of Items: crazy combo, candy rain, 30 seconds, customer. {1, 1, 0,
  // 0} means one more of each of the first two.
  static std::vector<int> Gained(const std::vector<int>& before) {
    std::vector<int> now = Items();
    for (size_t i = 0; i < now.size(); ++i) now[i] -= before[i];
    return now;
  }
  static DataEventPlaying& Mission() { return User().eventData.dataEventPlaying; }
};

TEST_F(PlayingEventTest, EachChestGivesItsGiftOnceItsMissionsAreDoneAndEndsTheChallenge) {
  struct Case {
    int done;
    int chest;  ///< Tapped on the missions page, or -1 for the page of all fifteen.
    std::vector<int> gained;
    bool opens = true;
  };
  // A later chest includes the earlier gifts: nine missions pay the first item, twelve pay two and
  // fifteen pay all four. A count of 30 pays the same as 15, and three missions open nothing.
  const Case cases[] = {
      {3, 0, {0, 0, 0, 0}, false}, {9, 0, {1, 0, 0, 0}},   {12, 1, {1, 1, 0, 0}},
      {15, -1, {1, 1, 1, 1}},      {30, -1, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    Arrive({.now = kWednesday, .progress = "0:30", .save = Saved(Challenge(c.done))});
    ASSERT_TRUE(IsShown("btnEventplaying"));
    Tap("btnEventplaying");
    Wait(0.8);
    // From fifteen missions on, the page for all fifteen is collected from instead, so the
    // progress label is read just for the lower counts.
    if (c.done < 15) {
      EXPECT_EQ(TextAt("progress/label"), fmt::format("{}/15", c.done));
    }
    const std::vector<int> before = Items();
    if (!c.opens) {
      Tap(fmt::format("EventPlaying::ClickGift({})", c.chest));
      EXPECT_THAT(Texts(), Contains("Opens after 5 missions"));
      // A refused tap must leave the count as it was, and there is no box to claim in this case.
      EXPECT_EQ(Mission().index_mission, c.done);
      continue;
    }
    if (c.chest >= 0) {
      Tap(fmt::format("EventPlaying::ClickGift({})", c.chest));
      Tap("EventPlaying::CollectGift(1)");
    } else {
      Tap("EventPlaying::CollectGift(0)");
    }
    Claim();
    EXPECT_EQ(Gained(before), c.gained);
    EXPECT_EQ(Mission().index_mission, 0);
    EXPECT_EQ(Mission().level_mission, -1);
    EXPECT_FALSE(IsShown("btnEventplaying")) << "the challenge is over";
    EXPECT_THAT(Popups(), Not(Contains("playing_event")));
    // The clock starts on 03/05 at 15:20:07, so the next start falls on 03/08 shortly after 15:20.
    // Thirteen characters reach as far as the hour, which leaves out the minutes and seconds that
    // pass during the test.
    EXPECT_EQ(Mission().timeStart.substr(0, 13), "03/08/2031 15") << "three days on";
  }
  // A later visit in the same window finds it shut.
  Restart();
  // Continues from the save of the loop's last case, whose claim has just ended the challenge.
  GoToMap();
  EXPECT_FALSE(IsShown("btnEventplaying"));
}

TEST_F(PlayingEventTest, TheFifteenthMissionIsWonByPlayAndItsPopupOpensByItself) {
  Arrive({.now = kWednesday, .progress = "0:30", .save = Saved(Challenge(14))});
  Tap("btnEventplaying");
  Tap("EventPlaying::Go");
  Wait(1);
  ASSERT_EQ(TopPopup(), "level_start") << "Go opens the mission's level";
  Tap("PopUpSelectMap::Play");
  const Playthrough level = Autoplay(driver);
  ASSERT_TRUE(level.won) << level.error;
  // The count is waited for before leaving the level, so that the restart below finds 15 in the
  // save.
  WaitUntil([&] { return Mission().index_mission == 15; });
  const Outcome arrived = ReachMap(driver);
  ASSERT_TRUE(arrived) << arrived.error;
  Restart();
  GoToMap();
  ASSERT_EQ(TopPopup(), "playing_event") << "a ready gift opens the popup";
  EXPECT_TRUE(IsShown("all_done"));
  const std::vector<int> before = Items();
  Tap("EventPlaying::CollectGift(0)");
  Claim();
  EXPECT_EQ(Gained(before), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(PlayingEventTest, ABrokenChainStartsOverAndGoWithoutItsNodeOnlyCloses) {
  Enter({.now = kWednesday, .progress = "0:30", .save = Saved(Challenge(4, true))});
  Dismiss();
  Tap("btnEventplaying");
  Wait(0.8);
  EXPECT_TRUE(IsShown("broken"));
  EXPECT_FALSE(IsShown("missions"));
  Tap("EventPlaying::StartOver");
  Wait(1);
  EXPECT_EQ(TopPopup(), "level_start");
  // Starting over has to clear the broken mark and also choose a level, since a finished challenge
  // leaves level_mission at -1.
  EXPECT_FALSE(Mission().reset_mission);
  EXPECT_GE(Mission().level_mission, 0);
  Tap("PopUpSelectMap::Close");
  Wait(1);

  // A level far beyond the map's nodes: Go finds nothing to open, so it must close the popup
  // without starting a level or leaving anything on screen.
  Mission().level_mission = 5000;
  Tap("btnEventplaying");
  Tap("EventPlaying::Go");
  Wait(1);
  EXPECT_TRUE(Popups().empty());
}

class MotherDayTest : public PlayingEventTest {
 protected:
  static DataEventMotherDay& Day() { return User().eventData.dataEventMotherDay; }
  std::string Flowers() const { return TextAt("flowers/value"); }
};

TEST_F(MotherDayTest, BoughtAndWatchedFlowersTradeForEveryGiftOnce) {
  // The saved year matches the clock, so the 199 flowers are kept. The reset is due the next
  // midnight, which the ad timer below counts down to.
  Enter({.now = kMothersDay,
         .progress = "0:30",
         .save = Saved(R"("dataEventMotherDay": {"year": 2031, "flower": 199, "timeEnd": "05/15/2031 00:00:01"})",
                       R"(, "Gem": 15, "tutorial": {"show_popup_motherday": 0})", "05/11/2031 00:00:01")});
  ASSERT_EQ(TopPopup(), "mother_day") << "it opens by itself the first time";
  EXPECT_EQ(Flowers(), "199");
  Tap("EventMotherDay::Exchange(0)");
  Wait(0.3);
  EXPECT_TRUE(IsShown("flowers_page")) << "too few flowers lead to more";
  EXPECT_EQ(Day().flower, 199);

  // With no ad to show, nothing may be credited. The totals after the five watched ads prove it:
  // 199 + 5 * 10 = 249, with a count of 5.
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("EventMotherDay::BuyFlower(0)");
  Wait(0.5);
  EXPECT_EQ(TopPopup(), "no_ads");
  Tap("NoAdsControl::Close");
  Wait(0.8);
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  for (int ad = 0; ad < 5; ++ad) {
    Tap("EventMotherDay::BuyFlower(0)");
    Wait(1);
  }
  EXPECT_EQ(Day().flower, 249);
  EXPECT_EQ(Day().count_ads, 5);
  EXPECT_FALSE(IsShown("flowers_page/ad/choice/button"));
  // From 15:20:07 to 00:00:01 is 8:39:54. Comparing hours and minutes alone leaves room for the
  // seconds the test has used up.
  EXPECT_EQ(TextAt("ad_later/timer/time").substr(0, 5), "08:39") << "back with the daily reset";

  Tap("EventMotherDay::BuyFlower(1)");
  Wait(0.5);
  // One purchase trades 10 gems for 15 flowers: 249 + 15 = 264, and 15 gems become 5. The next tap
  // cannot be paid for, so it leads to the gem popup and adds nothing.
  EXPECT_EQ(Day().flower, 264);
  EXPECT_EQ(Player().Gem, 5);
  Tap("EventMotherDay::BuyFlower(1)");
  Wait(1);
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Day().flower, 264);
  PopupStack::instance->CloseTop();
  Wait(1);

  Tap("btnMotherDay");
  Tap("EventMotherDay::OpenBuyFlower");
  // Each bouquet adds 500 flowers, so eight take 264 to 4264. The five gifts cost 4000 together,
  // which brings the total back to 264.
  for (int bouquet = 0; bouquet < 8; ++bouquet) {
    Tap("EventMotherDay::BuyFlower(2)");
    Wait(0.3);
  }
  EXPECT_EQ(Day().flower, 4264);
  Tap("EventMotherDay::CloseMoreFlower");
  EXPECT_EQ(Flowers(), "4264");

  const std::vector<int> before = Items();
  const int tickets = Player().Item[StringData::ItemTicket];
  const auto minutes = [] {
    return std::chrono::duration_cast<std::chrono::minutes>(TimeLeft(Player().timeunlimitheart)).count();
  };
  const auto hearts = minutes();
  for (int gift = 4; gift >= 0; --gift) {
    SCOPED_TRACE(gift);
    Tap(fmt::format("EventMotherDay::Exchange({})", gift));
    Claim();
    ASSERT_EQ(TopPopup(), "mother_day") << "the popup comes back after the box";
    EXPECT_TRUE(IsShown(fmt::format("gifts_page/done{}", gift)));
    EXPECT_FALSE(IsShown(fmt::format("gifts_page/trade{}", gift)));
  }
  EXPECT_EQ(Day().flower, 264);
  EXPECT_EQ(Flowers(), "264");
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[33].unlocked);
  EXPECT_EQ(Gained(before), (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(Player().Item[StringData::ItemTicket], tickets + 15);
  // Whole minutes are compared while the clock runs on, so an hour's gain may read as 59.
  EXPECT_GE(minutes(), hearts + 4 * 15 - 1);
  for (int gift = 0; gift < 5; ++gift) EXPECT_TRUE(Day().exchange_motherday[fmt::format("gift{}", gift)]);
}

TEST_F(MotherDayTest, ANewYearOpensEveryGiftAgainWithNoFlowers) {
  // The record is from the year before, with all gifts taken and flowers left over. Opening the
  // event in 2031 must drop the 300 flowers, offer the gifts again and move the end date on a
  // year.
  Arrive({.now = kMothersDay,
          .progress = "0:30",
          .save = Saved(
              R"("dataEventMotherDay": {"year": 2030, "flower": 300, "count_ads": 5, "timeEnd": "05/15/2030 00:00:01",
            "exchange_motherday": {"gift0": true, "gift1": true, "gift2": true, "gift3": true, "gift4": true}})",
              R"(, "tutorial": {"show_popup_motherday": 1})")});
  Tap("btnMotherDay");
  Wait(0.8);
  EXPECT_EQ(Flowers(), "0");
  for (int gift = 0; gift < 5; ++gift) EXPECT_TRUE(IsShown(fmt::format("gifts_page/trade{}", gift)));
  EXPECT_EQ(Day().timeEnd, "05/15/2031 00:00:01");
}

TEST_F(PlayingEventTest, HalloweenCountsDownToTheTwentiethOfNovemberAndThenShowsZero) {
  // From October 16 at 15:20 to midnight at the start of November 20 is 34 days and 8 hours. The
  // second clock is past that point, yet the button must still be there, with the timer held at
  // zero instead of going negative.
  for (const auto& [now, shown] : {std::pair{kHalloween, "34D : 08h"}, std::pair{"2031-11-20T15:20:07Z", "00:00:00"}}) {
    SCOPED_TRACE(now);
    Arrive({.now = now, .progress = "0:30", .save = Saved("")});
    ASSERT_TRUE(IsShown("btnHalloween"));
    EXPECT_TRUE(User().eventData.dataHalloween.open_event);
    EXPECT_FALSE(IsShown("btnEventplaying"));
    Tap("btnHalloween");
    Wait(0.8);
    EXPECT_EQ(TextAt("ends/timer/time"), shown);
  }
}

}  // namespace
}  // namespace zaffrin
