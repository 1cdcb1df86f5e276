/*
 * Checks rules on the player's record: spending and adding hearts, the new-player period, and
 * which level the map or the playing event offers next. A test launches a game with a chosen save
 * or progress, moves the clock or edits the record, calls UserData and reads the record back.
 * Mission resets the event before asking, so an earlier answer cannot leak into the next.
 */
#include "app/folders.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using namespace std::chrono_literals;
using testing::Pair;

class PlayerRulesTest : public GameTest {
 protected:
  void LaunchWithKeyedLevels() { Launch({.extraAssets = {AssetFolder().parent_path() / "tests/core/keyed_levels"}}); }

  /// Sets the tier to play next of the first levels, the last of which is the newest.
  static void SetTiers(const std::vector<int>& tiers) {
    for (int level = 0; level < std::ssize(tiers); ++level) User().levelSave.saveMap[level].indexChil = tiers[level];
    User().levelSave.levelUnlock = static_cast<int>(tiers.size()) - 1;
  }

  /// The level and world, or -1 and -1.
  static std::pair<int, int> Mission() {
    DataEventPlaying& event = User().eventData.dataEventPlaying = {};
    User().GetNextLevelEventPlaying();
    return {event.level_mission, event.world_mission};
  }
};

TEST_F(PlayerRulesTest, AHeartIsSpentUnlessUnlimitedOrNoneIsLeft) {
  Launch({.save = R"({"publicData": {"heart": 1, "timeunlimitheart": "03/04/2031 15:21:00"}})"});
  User().ChangeHeart();
  EXPECT_EQ(Player().heart, 1);
  User().ChangeHeartEvent();
  EXPECT_EQ(Player().staminaEvent.stamina, 4);

  driver.Skip(60);
  User().ChangeHeart();
  // The time is taken when the last heart is spent. A further call a minute later, with none left,
  // must neither go below 0 nor push this time back.
  const std::string next_heart = TimeStringIn(30min);
  EXPECT_EQ(Player().timeunheart, next_heart);
  driver.Skip(60);
  User().ChangeHeart();
  EXPECT_EQ(Player().heart, 0);
  EXPECT_EQ(Player().timeunheart, next_heart);
}

TEST_F(PlayerRulesTest, UnlimitedHeartsLengthenOnlyARunningPeriod) {
  Launch();
  // A period with 10 minutes left grows to 40. One that ended yesterday, or an unreadable time,
  // counts from now and gives 30.
  for (const auto& [end, left] :
       {std::pair(TimeStringIn(10min), 40min), {TimeStringIn(-24h), 30min}, {"never", 30min}}) {
    Player().timeunlimitheart = end;
    User().AddTimeBonus(30, {});
    EXPECT_EQ(Player().timeunlimitheart, TimeStringIn(left)) << end;
  }
}

TEST_F(PlayerRulesTest, ThePlayerIsNewForThreeDaysAndNeverAgain) {
  Launch();
  driver.Skip(71 * 3600);
  EXPECT_TRUE(User().CheckNewUserEnd3Days());
  driver.Skip(2 * 3600);
  EXPECT_FALSE(User().CheckNewUserEnd3Days());
  // This goes back to 25 hours after launch, so the answer cannot rest on the clock alone.
  driver.Skip(-48 * 3600);
  EXPECT_FALSE(User().CheckNewUserEnd3Days());
}

TEST_F(PlayerRulesTest, TheMapOffersTheQuickestKeyAndTheEventTheFirst) {
  LaunchWithKeyedLevels();
  const struct {
    std::vector<int> tiers;
    int offered;
    int mission;
  } cases[] = {
      {{2, 2, 1}, 2, 2},       {{2, 2, 2, 3, 1}, 4, 4}, {{2, 2, 2, 3, 2}, 2, 1},
      {{2, 2, 3, 3, 2}, 3, 1}, {{2, 4, 3, 2, 2}, 3, 3}, {{2, 4, 3, 4, 2}, UserData::kNoLevel, -1},
  };
  // Where the newest level stands at tier 1, as in the first two rows, map and event both offer
  // it. Otherwise they may differ: {2, 2, 2, 3, 2} gives level 2 on the map and level 1 for the
  // event.
  for (const auto& [tiers, offered, mission] : cases) {
    SCOPED_TRACE(testing::PrintToString(tiers));
    SetTiers(tiers);
    EXPECT_EQ(User().GetNextLevel(0), offered);
    EXPECT_EQ(Mission().first, mission);
  }

  SetTiers({2, 1});
  User().levelSave.lastLevel = 12;
  EXPECT_EQ(User().GetNextLevel(0), UserData::kNoLevel);
  EXPECT_EQ(User().GetNextLevelMax(0), 1);
}

TEST_F(PlayerRulesTest, WithEveryKeyTheEventLooksBeyondTheStage) {
  Launch({.progress = "1:5"});
  User().levelSave.curKey = 6;
  EXPECT_THAT(Mission(), Pair(6, 1));
  // World 0 has 115 levels, so this progress completes it and the event moves on to level 0 of
  // world 1.
  Launch({.progress = "0:115"});
  EXPECT_THAT(Mission(), Pair(0, 1));
  Launch({.progress = "3:120"});
  EXPECT_THAT(Mission(), Pair(0, 4));

  Launch({.progress = "4:120"});
  SetTiers(std::vector(120, DataLevel::kFinished));
  User().eventData.dataEventPlaying.level_mission = 119;
  // Called directly, because Mission would clear the 119 that has to be replaced here.
  User().GetNextLevelEventPlaying();
  EXPECT_EQ(User().eventData.dataEventPlaying.level_mission, -1) << "a finished level must not stay the mission";
  // With the regular levels finished, the extra level 75 is picked, until level 30 goes back to
  // tier 3 and comes before it.
  User().levelExtra()[10] = 75;
  EXPECT_THAT(Mission(), Pair(75, 4));
  User().levelSave.saveMap[30].indexChil = 3;
  EXPECT_THAT(Mission(), Pair(30, 4));
}

}  // namespace
}  // namespace zaffrin
