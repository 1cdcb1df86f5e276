#include "core/save/user_data.h"
#include "platform/ads.h"
#include "services/top_up/booster_cells.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TopUpTest : public GameTest {
 protected:
  void SetUp() override { OpenCells("0:30"); }

  void OpenCells(std::string progress) {
    Launch({.progress = std::move(progress)});
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    engine::LoadScene("top_up");
    Wait(0.1);
    cells().Open({.onChoice = [this](const BoosterFlags& flags) { chosen = flags; }});
  }

  static BoosterCells& cells() { return *engine::SceneRoot().Find("booster_cells")->Get<BoosterCells>(); }

  void SetHearts(int hearts, TimeSpan next) {
    Player().heart = hearts;
    Player().timeunheart = TimeStringIn(next);
    Wait(1);
  }

  BoosterFlags chosen{};
};

TEST_F(TopUpTest, LivesThatArrivedMeanwhileAreAddedAndKeepTheirRhythm) {
  const struct {
    int hearts;
    TimeSpan next;
    const char* lives;
    const char* wait;
  } cases[] = {{1, -70min, "4", "19:5"}, {3, -30min, "5", "Full"}, {2, 65min, "2", "64:5"},
               {5, 10min, "5", "Full"},  {0, -9999h, "5", "Full"}, {4, 1s, "5", "Full"}};
  for (const auto& [hearts, next, lives, wait] : cases) {
    SetHearts(hearts, next);
    Wait(1);
    EXPECT_EQ(TextAt("lives"), lives);
    EXPECT_THAT(TextAt("wait"), testing::StartsWith(wait));
    EXPECT_EQ(driver.CanTap("GetmoreHeart::Open"), Player().heart < 5);
  }
}

TEST_F(TopUpTest, UnlimitedHeartsRunOutAtAFullCounterAndLeaveStaminaAlone) {
  SetHearts(0, 20min);
  Player().staminaEvent = {2, TimeStringIn(29min)};
  Tap("GetmoreHeart::Open");
  Tap("GetmoreHeart::BuyBundle");
  Wait(1);
  EXPECT_TRUE(IsShown("life_counter/endless"));
  EXPECT_THAT(Popups(), ElementsAre("heart_top_up"));

  User().useHeartEvent = true;
  Wait(0.1);
  EXPECT_EQ(TextAt("lives"), "2");
  User().useHeartEvent = false;
  driver.Skip(3600);
  Wait(0.1);
  EXPECT_EQ(TextAt("lives"), "5");
}

TEST_F(TopUpTest, AdsAddALifeEachAndGemsFillTheCounterUnlessItIsFull) {
  SetHearts(3, 20min);
  Tap("GetmoreHeart::Open");
  Tap("GetmoreHeart::videoAds");
  WaitUntil([] { return Player().heart == 4; });
  EXPECT_THAT(Popups(), ElementsAre("heart_top_up"));

  Player().Gem = 99;
  Tap("GetmoreHeart::Buy");
  EXPECT_THAT(Popups(), ElementsAre("heart_top_up", "gem_top_up"));
  Tap("GetMoreSpoon::Buy1");
  Tap("GetmoreHeart::Buy");
  EXPECT_EQ(Player().heart, 5);
  EXPECT_EQ(Player().Gem, 99 + 250 - 100);
  EXPECT_THAT(Popups(), IsEmpty());

  SetHearts(4, 10s);
  Tap("GetmoreHeart::Open");
  Wait(10);
  Tap("GetmoreHeart::Buy");
  EXPECT_EQ(Player().Gem, 249);
}

TEST_F(TopUpTest, OnlyTheFirstPackOfTheDoubleGemDayIsDoubled) {
  DataX2Gem& day = User().eventData.dataX2Gem;
  day.startTime = TimeStringIn(1h);
  day.endTime = TimeStringIn(25h);
  for (const int expected : {1450, 2900, 1450}) {
    Player().Gem = 0;
    Tap("GetMoreSpoon::Open");
    Wait(0.5);
    EXPECT_EQ(TextAt("pack3/amount"), std::to_string(expected));
    Tap("GetMoreSpoon::Buy3");
    EXPECT_FALSE(driver.Tap("GetMoreSpoon::Buy3"));
    EXPECT_EQ(Player().Gem, expected);
    driver.Skip(2 * 3600);
  }
}

TEST_F(TopUpTest, AnEmptyCellSellsThreeAndThenChoosesWithoutTakingAny) {
  int& stock = Player().Item[StringData::ItemBurnProofer] = 0;
  Player().Gem = 30;
  Tap("BoosterCells::ClickItem(0)");
  Tap("buyItemControl::Buy");
  Wait(1);
  EXPECT_EQ(Player().Gem, 0);
  EXPECT_EQ(TextAt("stock"), "3");
  EXPECT_EQ(chosen[0], 0);
  for (const int expected : {1, 0}) {
    Tap("BoosterCells::ClickItem(0)");
    EXPECT_EQ(chosen[0], expected);
  }
  EXPECT_EQ(stock, 3);
}

TEST_F(TopUpTest, HoldingDescribesACellAndALockedOneTellsItsLevel) {
  Player().Item[StringData::Itemx2Coin] = 1;
  ASSERT_TRUE(driver.Press("BoosterCells::ClickItem(1)"));
  Wait(0.7);
  EXPECT_TRUE(IsShown("booster_tip"));
  driver.Release();
  EXPECT_FALSE(IsShown("booster_tip"));

  Tap("BoosterCells::ClickItem(4)");
  Wait(0.5);
  EXPECT_EQ(TextAt("tooltip/label"), "Unlocks at level 39");
  Tap("BoosterCells::ClickItem(4)");
  EXPECT_FALSE(IsShown("booster_tip"));
  EXPECT_EQ(chosen, BoosterFlags{});
}

TEST_F(TopUpTest, InALaterWorldABoosterBeyondItsOwnLevelsIsChosenByAHoldAndNotDescribed) {
  OpenCells("1:5");
  Player().Item[StringData::Itemx2Coin] = 1;
  ASSERT_TRUE(driver.Press("BoosterCells::ClickItem(1)"));
  Wait(0.7);
  EXPECT_FALSE(IsShown("booster_tip"));
  driver.Release();
  EXPECT_EQ(chosen, (BoosterFlags{0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace zaffrin
