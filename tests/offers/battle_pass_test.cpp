/*
 * Tests the battle pass: when its button appears, how experience turns into levels, and how
 * rewards of the free and golden tracks are claimed. ArriveWith prepares a level and experience on
 * a quiet map, Open completes the levels that are paid for, and Claim scrolls to a cell and taps
 * it. Both the cells on screen and the reward arrays in the save are checked; there 1 stands for a
 * reward ready to claim and 2 for one already taken.
 */
#include "offers/battle_pass/battle_pass.h"
#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "map/hub/hub_test.h"
#include "map/hub/menu.h"
#include "platform/purchases.h"

namespace zaffrin {
namespace {

using testing::Each;
using testing::ElementsAre;

// Returns the live save data, so tests also write through it.
DataBattlePass& Pass() { return User().eventData.dataBattlePass; }

class BattlePassTest : public HubTest {
 protected:
  void Quiet() {
    const Outcome reached = ReachMap(driver);
    ASSERT_TRUE(reached) << reached.error;
  }

  /// A player of that pass level and experience, on a quiet map. The experience comes after arriving, or a completed
  /// level would open the pass on entering the map.
  void ArriveWith(int level, int exp, std::string more = "") {
    // Doubled braces are literal ones for fmt. The extra text follows the experience inside the
    // same object, so it has to begin with a comma.
    Launch({.progress = "0:80",
            .save = fmt::format(R"({{"eventData": {{"dataBattlePass": {{"level": {}, "exp": 0{}}}}}}})", level, more)});
    GoToMap();
    Quiet();
    Pass().exp = exp;
  }

  void Open() {
    Tap("BattlePass::OpenBattePass");
    // Long enough for the level-up effect to finish; a test that wants it cut short taps the
    // button itself.
    Wait(2);
  }
  void Close() {
    Tap("BattlePass::ClosePopup");
    Wait(1);
  }

  static std::string Cell(int level, std::string_view track) { return fmt::format("lv{}/cell{}", level, track); }

  /// Drags the row of rewards until the cell is in view, and taps its claim button.
  void Claim(int level, std::string_view track) {
    const std::string claim = Cell(level, track) + "/claim";
    for (int drag = 0; drag < 12 && !driver.CanTap(claim); ++drag) {
      // Turns world units into pixels around the middle of the screen, at 640.
      const float x = NodeAt(Cell(level, track)).WorldPosition().x * 72 + 640;
      // A drag moves at most 500 pixels. A cell at world x 10 lies at pixel 1360 and would need
      // -720, so it takes more than one drag.
      const float by = std::clamp(640 - x, -500.f, 500.f);
      driver.Drag({640, 420}, {640 + by, 420});
      Wait(0.5);
    }
    Tap(claim);
  }

  static std::string Amount(int level, std::string_view track) {
    return NodeAt(Cell(level, track) + "/amount").Get<engine::Text>()->text();
  }
  // Tells whether the button is active, not whether it is in view, so cells far along the row can
  // be checked without scrolling.
  bool Claimable(int level, std::string_view track) const { return IsShown(Cell(level, track) + "/claim"); }
  bool Claimed(int level, std::string_view track) const { return IsShown(Cell(level, track) + "/claimed"); }
};

TEST_F(BattlePassTest, TheSeasonIsOpenFromLevel75AllYearRound) {
  ArriveWith(0, 0);
  for (const auto& [levelMax, shown] : {std::pair{74, false}, {75, true}}) {
    Player().levelMax = levelMax;
    Hub().menu->ShowHideBtnMenu();
    EXPECT_EQ(IsShown("btnBattePass"), shown) << levelMax;
  }
  // 300 days on, a new season must be running and the button still there.
  Restart(300 * 86400.0);
  GoToMap();
  Quiet();
  EXPECT_TRUE(IsShown("btnBattePass")) << "the next year has its own season";
}

TEST_F(BattlePassTest, AnOpeningCompletesEveryLevelThatTheExperiencePaysFor) {
  struct Case {
    int level, exp;
    int levelAfter, expAfter;
    std::string shown;
  };
  // Level n needs 20 + 2n.
  const Case cases[] = {
      {0, 19, 0, 19, "00"},
      {0, 20, 1, 0, "01"},
      {4, 70, 6, 12, "06"},
      {29, 100, 30, 22, "30"},
  };
  // From level 4, 70 experience pays 28 and then 30, which leaves 12 at level 6. From level 29,
  // 100 pays 78 and leaves 22 at level 30, the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 1000 + c.exp);
    ArriveWith(c.level, c.exp);
    Open();
    EXPECT_EQ(std::tie(Pass().level, Pass().exp), std::tie(c.levelAfter, c.expAfter));
    EXPECT_EQ(TextAt("level_number"), c.shown);
    for (int level = c.level; level <= 30; ++level) {
      // Completing a level opens its own reward, so the level now in progress stays closed. Level
      // 30 has no successor and opens as soon as it is reached.
      const bool reached = level < c.levelAfter || (level == 30 && c.levelAfter == 30);
      EXPECT_EQ(Pass().isGetRewardFree[level], reached ? 1 : 0) << level;
      EXPECT_EQ(Claimable(level, "Free"), reached) << level;
    }
    Close();
    Open();
    EXPECT_EQ(Pass().level, c.levelAfter) << "nothing more to complete";
    driver.Quit();
  }
}

TEST_F(BattlePassTest, ALevelUpCutShortPlaysAgainAtTheNextOpening) {
  // Level 2 needs 24, so 30 is enough to reach level 3.
  ArriveWith(2, 30);
  Tap("BattlePass::OpenBattePass");
  Wait(0.2);
  EXPECT_EQ(TextAt("level_number"), "02") << "the effect starts from where the player was";
  EXPECT_EQ(NodeAt("lock_line").SiblingIndex(), 2);
  Close();
  // The flag outlives the closed popup, and makes the next opening play the effect again.
  EXPECT_TRUE(BattlePass::instance->unlocknewlevel);
  Open();
  EXPECT_FALSE(BattlePass::instance->unlocknewlevel);
  EXPECT_EQ(TextAt("level_number"), "03");
  EXPECT_EQ(NodeAt("lock_line").SiblingIndex(), 3) << "the line has moved on to the new level";
}

TEST_F(BattlePassTest, BothTracksAreClaimedByTapsOnceAndStayClaimed) {
  ArriveWith(0, 0);
  // Exactly the price of levels 0, 1 and 2, which puts the player at level 3 with nothing left
  // over.
  Pass().exp = 20 + 22 + 24;
  Hub().ShowPopUpMenuScene();
  EXPECT_THAT(Popups(), ElementsAre("battle_pass")) << "a level-up opens the pass by itself";
  Wait(2);

  const int coins = Player().Coin[0];
  Claim(0, "Free");
  // A second tap finds no button, and the coins have gone up once.
  EXPECT_FALSE(driver.Tap(Cell(0, "Free") + "/claim"));
  EXPECT_EQ(Player().Coin[0], coins + 200);
  EXPECT_TRUE(Claimed(0, "Free"));
  EXPECT_TRUE(IsShown(Cell(0, "Golden") + "/lock"));

  // A failed purchase leaves the ticket popup open, so the same button can be tapped again.
  platform::Purchases().SetOutcome(platform::PurchaseResult::Failure);
  Tap("BattlePass::OpenGoldenTicket");
  Tap("BattlePass::BuyGoldenTicket");
  EXPECT_FALSE(Pass().isBuyBattlePass);
  platform::Purchases().SetOutcome(platform::PurchaseResult::Success);
  Tap("BattlePass::BuyGoldenTicket");
  EXPECT_TRUE(Pass().isBuyBattlePass);
  EXPECT_FALSE(IsShown("golden_ticket"));
  EXPECT_FALSE(IsShown("get_golden"));
  // The purchase opens the golden rewards of the completed levels and also of level 3, which is
  // still in progress.
  for (int level = 0; level <= 3; ++level) EXPECT_TRUE(Claimable(level, "Golden")) << level;
  EXPECT_FALSE(Claimable(4, "Golden"));

  const int gems = Player().Gem;
  const int doublers = Player().Item[StringData::Itemx2Coin];
  Claim(0, "Golden");
  Claim(1, "Golden");
  Claim(3, "Golden");
  Wait(2);
  EXPECT_EQ(Player().Gem, gems + 20);
  EXPECT_EQ(Player().Item[StringData::Itemx2Coin], doublers + 2);
  EXPECT_EQ(Player().Item[StringData::ItemCrazyCombo], 2) << "the level in progress";

  // The level that the early purchase opened is completed later: its claimed reward stays claimed.
  Close();
  // Level 3 needs 26. Completing it opens the free reward but must not set the golden one back
  // from 2 to 1.
  Pass().exp += 26;
  Open();
  EXPECT_EQ(Pass().level, 4);
  EXPECT_EQ(Pass().isGetRewardGolden[3], 2);
  EXPECT_TRUE(Claimed(3, "Golden"));
  EXPECT_TRUE(Claimable(3, "Free"));
  EXPECT_TRUE(Claimed(0, "Free"));
  EXPECT_TRUE(Claimable(2, "Golden"));
  EXPECT_EQ(Player().Coin[0], coins + 200);
}

TEST_F(BattlePassTest, CellsShowTheirRewards) {
  // Earlier free rewards are written as ready to claim, because this save starts at level 22
  // without having completed them in play.
  ArriveWith(22, 0, R"(, "isGetRewardFree": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1])");
  Open();
  const std::pair<int, const char*> hearts[] = {{5, "+30m"}, {14, "+1h"}, {22, "+90m"}, {28, "+2h"}};
  for (const auto& [level, text] : hearts) EXPECT_EQ(Amount(level, "Free"), text) << level;
  EXPECT_FALSE(IsShown(Cell(30, "Golden") + "/amount")) << "the avatar has no amount";

  const int cupcakes = Player().Item[StringData::ItemCupCake];
  Claim(11, "Free");
  EXPECT_EQ(Player().Item[StringData::ItemCupCake], cupcakes + 3);
}

TEST_F(BattlePassTest, TheSeasonsEndGivesThePremiumAvatar) {
  // Only the last golden reward is still open, so the claim takes the avatar and leaves the whole
  // track at 2.
  ArriveWith(
      30, 0,
      R"(, "isBuyBattlePass": true, "isGetRewardGolden": [2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,1])");
  Open();
  Claim(30, "Golden");
  EXPECT_EQ(Player().newAvatar.icon, 1001);
  EXPECT_EQ(Player().newAvatar.type, "battle_pass_new_year");
  EXPECT_THAT(Pass().isGetRewardGolden, Each(2));
}

}  // namespace
}  // namespace zaffrin
