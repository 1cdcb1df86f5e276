/*
 * Follows the daily missions from the draw to the chest: progress through play, collecting, a swap
 * for an ad and the new draw on another date. Most tests start from a written save of ten
 * missions, act through the mission popup and compare the saved slots with what is shown. A slot
 * is a position from 0 to 9, whereas an id names a row of the mission table, so the two must not
 * be mixed up.
 */
#include <set>

#include "bot/autoplay.h"
#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "offers/missions/daily_mission_base.h"
#include "platform/ads.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::Contains;

/// A day drawn this morning: play 3 levels (2 played, 3 gems), win 2 (1 won, 4 gems), serve 40 dishes, and a fourth
/// mission collected already.
constexpr char kThisMorning[] = R"({"dailymission": {"time": "03/04/2031 09:00:00", "countmissionClaim": 1,
  "itemDailyMissions": [{"id": 0, "curValue": 2}, {"id": 7, "curValue": 1}, {"id": 1}, {"id": 2, "curValue": 20,
  "isCollect": true}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}, {"id": 8}, {"id": 9}]}})";

class MissionsTest : public GameTest {
 protected:
  void Arrive() {
    const Outcome arrived = ReachMap(driver);
    ASSERT_TRUE(arrived) << arrived.error;
  }
  // Slots are reached by position, and at throws for one outside the list. The slot must be
  // filled, because its pointer is dereferenced.
  static const ItemDailyMission& Slot(int index) { return *User().dailymission.itemDailyMissions.at(index); }
  static std::vector<int> Ids() {
    std::vector<int> ids;
    // An empty slot counts as -1, so two of them would make the set of ids smaller than ten.
    for (const auto& slot : User().dailymission.itemDailyMissions) ids.push_back(slot ? slot->id : -1);
    return ids;
  }
  bool BoxIsOpen() const { return IsShown("reward_box"); }
};

TEST_F(MissionsTest, MissionsAreEarnedByPlayCollectedOnceAndOpenTheirChest) {
  Launch({.progress = "0:20", .save = kThisMorning});
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Arrive();
  // One of the ten missions is already collected, which leaves nine.
  EXPECT_EQ(TextAt("count_badge/0/count"), "9");
  EXPECT_FALSE(IsShown("dailymissionBtn/ready_dot"));

  // The first mission's Go leads to the next level.
  Tap("SelectLevelControl::OpenDailyMission");
  Tap("DailyMissionUI::Go(0)");
  Tap("PopUpSelectMap::Play");
  const Playthrough level = Autoplay(driver);
  ASSERT_TRUE(level.won) << level.error;
  Arrive();
  // The single win counts for both: the levels played go from 2 to 3 and the levels won from 1 to
  // 2, which completes them.
  EXPECT_EQ(Slot(0).curValue, 3);
  EXPECT_EQ(Slot(1).curValue, 2);
  EXPECT_GT(Slot(2).curValue, 0) << "the dishes served";
  EXPECT_GT(Slot(4).curValue, 0) << "the coins earned";
  EXPECT_TRUE(IsShown("dailymissionBtn/ready_dot"));

  Tap("SelectLevelControl::OpenDailyMission");
  EXPECT_THAT(Texts(), Contains("Play 3 levels"));
  EXPECT_THAT(Texts(), Contains("3/3"));
  // Only one claim is counted so far, and the chest must stay shut. Whether the tap lands is not
  // the point, so its result is dropped and the box is checked instead.
  driver.Tap("DailyMissionSLM::CollectGift(0)");
  Wait(0.5);
  EXPECT_FALSE(BoxIsOpen()) << "not yet";
  const int gems = Player().Gem;
  Tap("DailyMissionUI::Collect(0)");
  Tap("DailyMissionUI::Collect(1)");
  EXPECT_FALSE(driver.Tap("DailyMissionUI::Collect(1)"));
  EXPECT_EQ(Player().Gem - gems, 3 + 4);
  EXPECT_EQ(TextAt("points_count"), "3/10");
  // One claim from the save and two made here give the three points that open the first chest.
  EXPECT_EQ(User().dailymission.countmissionClaim, 3);

  driver.Tap("DailyMissionSLM::CollectGift(1)");
  Wait(0.5);
  EXPECT_FALSE(BoxIsOpen()) << "the second chest needs six";
  const int times = Player().Item[1];
  Tap("DailyMissionSLM::CollectGift(0)");
  // The box needs time before it can be claimed, so the test waits for the button and not for a
  // fixed time.
  WaitUntil([&] { return driver.CanTap("OpenBox::ClaimReward(1)"); });
  Tap("OpenBox::ClaimReward(1)");
  WaitUntil([&] { return !BoxIsOpen(); });
  EXPECT_EQ(Player().Item[1], times + 1);
  // The same chest also grants a time of unlimited hearts, which must end in the future.
  EXPECT_TRUE(IsAhead(Player().timeunlimitheart));
  WaitUntil([&] { return !Popups().empty(); });
  EXPECT_THAT(Popups(), testing::ElementsAre("daily_missions")) << "the box leads back";
  driver.Tap("DailyMissionSLM::CollectGift(0)");
  Wait(0.5);
  EXPECT_FALSE(BoxIsOpen()) << "a chest opens once";

  Tap("DailyMissionSLM::Close");
  Wait(1);
  // Nine open missions less the two just collected.
  EXPECT_EQ(TextAt("count_badge/0/count"), "7");
  EXPECT_FALSE(IsShown("dailymissionBtn/ready_dot"));
}

TEST_F(MissionsTest, ALostLevelSetsTheWinningStreakBackEvenOnceCollected) {
  Launch({.progress = "0:20", .save = R"({"dailymission": {"time": "03/04/2031 09:00:00", "countmissionClaim": 1,
  "itemDailyMissions": [{"id": 0}, {"id": 7}, {"id": 22, "curValue": 3, "isCollect": true}, {"id": 1}, {"id": 2},
  {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}, {"id": 8}]}})"});
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Arrive();
  Tap("SelectLevelControl::OpenDailyMission");
  Tap("DailyMissionUI::Go(0)");
  Tap("PopUpSelectMap::Play");
  // Standing idle is how the level gets lost here, and the win streak in slot 2 depends on that
  // loss.
  ASSERT_FALSE(StandIdle(driver).won);
  Tap("NotiEndGame::close");
  Arrive();
  EXPECT_EQ(Slot(2).curValue, 0);
  // Only the count goes back to 0. The mission stays collected, so its reward cannot be taken
  // again.
  EXPECT_TRUE(Slot(2).isCollect);
  // A lost level still counts as played, but not as won.
  EXPECT_EQ(Slot(0).curValue, 1);
  EXPECT_EQ(Slot(1).curValue, 0);
}

TEST_F(MissionsTest, ANewUtcDateDrawsTenDifferentMissionsAndABackwardClockKeepsTheDay) {
  struct Case {
    const char* saved;
    const char* now;
    bool drawn;
    int lastId = 9;  ///< Of the tenth slot.
  };
  // Two seconds across midnight are enough for a new draw, while almost 24 hours within one date
  // are not. The second row has the same day number in an earlier month, so the whole date must be
  // compared. A saved date in the future keeps its missions. An empty time draws again, and so
  // does a tenth slot with id 99, although its date is today's.
  const Case cases[] = {
      {"03/03/2031 23:59:59", "2031-03-04T00:00:01Z", true},
      {"02/04/2031 10:00:00", "2031-03-04T09:00:00Z", true},
      {"03/04/2031 00:00:01", "2031-03-04T23:58:00Z", false},
      {"03/05/2031 10:00:00", "2031-03-04T09:00:00Z", false},
      {"", "2031-03-04T09:00:00Z", true},
      {"03/04/2031 00:00:01", "2031-03-04T09:00:00Z", true, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.saved, c.lastId));
    Launch({.now = c.now,
            .progress = "0:20",
            .save = fmt::format(R"({{"dailymission": {{"time": "{}", "countmissionClaim": 4,
              "itemDailyMissions": [{{"id": 0}}, {{"id": 7}}, {{"id": 1}}, {{"id": 2}}, {{"id": 3}}, {{"id": 4}},
              {{"id": 5}}, {{"id": 6}}, {{"id": 8}}, {{"id": {}}}]}}}})",
                                c.saved, c.lastId)});
    Tap("DataLevelControl::Play");
    // The mission table is read through this instance further down, so it has to exist first.
    WaitUntil([] { return DailyMissionBase::instance != nullptr; });
    Wait(1);
    // The save starts with four claims, so 0 shows that a new day was drawn and 4 that the old one
    // was kept.
    EXPECT_EQ(User().dailymission.countmissionClaim, c.drawn ? 0 : 4);
    const std::vector<int> ids = Ids();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 10);
    // The first two slots hold ids 0 and 7 on a drawn day as well as on a kept one.
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 7);
    // A kept day still has the list written in the save, which does not follow the order of a
    // draw.
    if (!c.drawn) continue;
    const auto& table = DailyMissionBase::instance->baseDailyMissions;
    // The slot machine's own mission comes after the two of every day.
    EXPECT_EQ(ids[2], std::ssize(table) - 1);
    // Slots 3 to 6 must hold missions that are not hard, and slots 7 to 9 hard ones.
    for (int slot = 3; slot < 10; ++slot) EXPECT_EQ(table.at(ids[slot]).isHardMission, slot >= 7) << slot;
  }
}

TEST_F(MissionsTest, ASwapNeedsAnAdAndBringsAMissionNotYetOfTheDay) {
  Launch({.progress = "0:20", .save = kThisMorning});
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Arrive();
  Tap("SelectLevelControl::OpenDailyMission");
  Tap("DailyMissionUI::ResetAds(2)");
  Wait(0.5);
  EXPECT_EQ(Popups().back(), "no_ads");
  // Without an ad the slot keeps the mission from the save, whose id is 1.
  EXPECT_EQ(Slot(2).id, 1);
  Tap("NoAdsControl::Close");
  Wait(1);

  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  const std::vector<int> before = Ids();
  Tap("DailyMissionUI::ResetAds(2)");
  // The swap follows the ad, so the test waits for the id to change. The new mission can therefore
  // not be the old one again.
  WaitUntil([&] { return Slot(2).id != 1; });
  const std::vector<int> after = Ids();
  // Still ten different ids, so the new mission is none of the other nine. Its progress starts at
  // 0, whatever the old one had.
  EXPECT_EQ(std::set(after.begin(), after.end()).size(), 10);
  for (int slot = 0; slot < 10; ++slot) {
    if (slot != 2) {
      EXPECT_EQ(after[slot], before[slot]);
    }
  }
  EXPECT_EQ(Slot(2).curValue, 0);
  EXPECT_THAT(Popups(), testing::ElementsAre("daily_missions"));
}

}  // namespace
}  // namespace zaffrin
