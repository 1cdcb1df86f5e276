/*
 * Follows rewards from their text form to the moment they are credited: parsing, icons that fly to
 * a target, and a box that shows its contents and pays them on a claim. TestHub answers for the
 * scene, the ads and the reports, and puts ads and reports in one list so that their order can be
 * checked. The fixture sets the gems, the first coin count and one item to zero, which makes the
 * later sums exact. Customer pieces are credited when their icon lands rather than at once, so the
 * tests wait before counting them.
 */
#include "core/rewards/item_fly.h"
#include "core/rewards/open_box.h"
#include "core/rewards/scene_hub.h"
#include "core/save/time_strings.h"
#include "core/scenes/data_play_scenes.h"
#include "core/service_hooks.h"
#include "core/tables/base_data_all.h"
#include "core/widget_test.h"

namespace zaffrin {

/// Stands in for a map's hub, and for the ads and analytics behind it.
class TestHub : public engine::Component, public SceneHub, public Interstitials, public Reporter {
  ENGINE_COMPONENT(TestHub);

  // One object takes all three roles, so creating its node in SetUp is enough to redirect the
  // calls.
  void OnCreate() override {
    SceneHub::current = this;
    Interstitials::current = this;
    Reporter::current = this;
  }

  void ShowCredit(const Reward& reward) override { shown.push_back(reward); }
  engine::Vec2 FlyTarget(const Reward&) override { return WorldPosition(); }
  bool RaiseCustomerCard(int) override { return shopOpen; }
  void AfterRewardBox(std::string_view nameBox) override { closed = nameBox; }

  // Calls done at once, as if the ad were already over, because the caller goes on from there. A
  // skipped ad leaves no entry in the list.
  void ShowAdsInter(engine::Action done, std::string placement, bool skip) override {
    if (!skip) told.push_back("ad " + placement);
    done();
  }
  bool WantedOnPlay() const override { return false; }
  bool ClosedByPlayer() const override { return false; }

  void ReportStartStep(StartStep) override {}
  void ReportReward(const Reward& reward, std::string_view placement) override {
    told.push_back(fmt::format("{} {}", reward.amount, placement));
  }
  void ReportEventBox(std::string_view nameEvent) override { told.emplace_back(nameEvent); }

  std::vector<std::string> told;
  Rewards shown;
  bool shopOpen = false;
  std::string closed;
};
ENGINE_DESCRIBE(TestHub) {}

namespace {

using namespace StringData;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char kClaim[] = "OpenBox::ClaimReward(1)";
constexpr char kClaimDouble[] = "OpenBox::ClaimReward(2)";

Rewards Read(std::string_view text) {
  Rewards rewards;
  EXPECT_TRUE(engine::Parse(text, rewards));
  return rewards;
}

int Pieces(int customer) { return User().dataCustomer.listCustomerDatas[customer].process; }

class RewardTest : public WidgetTest {
 protected:
  // The base SetUp comes first, since the hub needs a scene to stand in and the counts need a
  // loaded player.
  void SetUp() override {
    WidgetTest::SetUp();
    hub = engine::Instantiate("test_hub", engine::SceneRoot()).Get<TestHub>();
    Player().Gem = Player().Coin[0] = Player().Item[ItemCandyRain] = 0;
  }
  // Landed icons stay in the scene but inactive, so only active ones count as out.
  static int IconsOut() {
    return std::ranges::count_if(engine::SceneRoot().GetAllInChildren<ItemFly>(), &ItemFly::activeSelf);
  }

  engine::Ref<TestHub> hub;
};

TEST(Reward, IsReadFromText) {
  // A missing amount means 1, and the number after @ is an id: "piece:5@18" is five pieces for
  // customer 18.
  EXPECT_THAT(Read("gem:20 candy piece:5@18 character@4"),
              ElementsAre(Reward{ItemGem, 20}, Reward{ItemCandyRain, 1}, Reward{ItemPiece, 5, 18},
                          Reward{kRewardCharacter, 1, 4}));
  for (const char* bad : {"gold:5", "gem:", "gem:-1", "piece:1@x"}) {
    Reward reward;
    EXPECT_FALSE(Parse(bad, reward)) << bad;
  }
}

TEST_F(RewardTest, AGrantCreditsAtOnceButPiecesWhenTheyLand) {
  Grant(Read("gem:20 coin:500 piece:2@3"));
  EXPECT_EQ(Player().Gem, 20);
  EXPECT_EQ(Player().Coin[0], 500);
  EXPECT_EQ(Pieces(3), 0);
  EXPECT_EQ(IconsOut(), 6 + 5 + 1);
  Wait(1.5);
  EXPECT_EQ(hub->shown, Read("gem:20 coin:500 piece:2@3"));
  EXPECT_EQ(IconsOut(), 0);

  // The same icons fly again, with the clock stopped, and carry no pieces.
  engine::SetTimeScale(0);
  Grant(Reward{ItemCandyRain, 1}, {.icons = 12});
  Wait(0.6);
  EXPECT_EQ(IconsOut(), 0);
  // Still the twelve icons of the first grant (6 + 5 + 1), so none was made anew. The piece count
  // below stays at 2 because a reused icon must let go of what it carried before.
  EXPECT_EQ(engine::SceneRoot().GetAllInChildren<ItemFly>().size(), 12u);
  EXPECT_EQ(Pieces(3), 2);
}

TEST_F(RewardTest, PiecesInFlightSurviveAChangeOfScene) {
  Grant(Read("piece:2@3"));
  // The load cuts the flight short, yet the pieces must be credited exactly once: 2, not 0 or 4.
  engine::LoadScene("widgets");
  Wait(2);
  EXPECT_EQ(Pieces(3), 2);
}

TEST_F(RewardTest, TheBoxShowsItsContentsAndPaysThemOnClaim) {
  Player().timeunlimitheart = TimeStringIn(10min);
  const Time end = *ConvertTime(Player().timeunlimitheart);
  hub->shopOpen = true;
  // The two heart rewards add up, 90 + 120 = 210 minutes, and extend the period that is already
  // running. The seventh reward is not paid: the gems end at 20, not 1019.
  OpenBox::instance->InitObject(2, Read("gem:20 coin:500 candy:3 hearts:90 hearts:120 piece:4@3 gem:999"),
                                "daily_mission");
  Wait(0.5);
  EXPECT_FALSE(driver.CanTap(kClaim));
  Wait(1.5);
  // The back key must not dismiss the box, whose contents are read right after.
  driver.Back();
  EXPECT_THAT(Texts(), IsSupersetOf({"x20", "x500", "x3", "90m", "2h", "x4"}));
  EXPECT_FALSE(driver.CanTap(kClaimDouble));
  EXPECT_EQ(Player().Gem, 0);

  Tap(kClaim);
  EXPECT_FALSE(driver.CanTap(kClaim));
  Wait(2);
  EXPECT_EQ(Player().Gem, 20);
  EXPECT_EQ(Player().Coin[0], 500);
  EXPECT_EQ(Player().Item[ItemCandyRain], 3);
  EXPECT_EQ(ConvertTime(Player().timeunlimitheart), end + 210min);
  EXPECT_EQ(Pieces(3), 4);
  EXPECT_EQ(hub->closed, "daily_mission");
  EXPECT_FALSE(IsShown("reward_box"));
}

TEST_F(RewardTest, ADoubledClaimIsPaidExactlyEvenIfTheGameWasSavedMeanwhile) {
  for (int round : {1, 2}) {
    OpenBox::instance->InitObject(0, Read("gem:20 piece:4@3"), "valentine_bonus");
    // Unclaimed contents outlive a quit, so saving with the box open must not make the claim pay
    // them a second time. Per round the gems double from 20 to 40, while the 4 pieces stay 4.
    if (round == 2) User().SaveData();
    Tap(kClaimDouble);
    EXPECT_FALSE(driver.CanTap(kClaim));
    Wait(2);
    EXPECT_EQ(Player().Gem, 40 * round);
    EXPECT_EQ(Pieces(3), 4 * round);
  }
}

TEST_F(RewardTest, TheBoxsNameDecidesAboutTheAdAndIsReported) {
  for (const auto& [box, map] : {std::pair{"open_piece", "worldmap"}, {"tournament_gift", "halloween"}}) {
    DataPlayScenes->nameEvent = map;
    OpenBox::instance->InitObject(0, Read("gem:20"), box);
    Tap(kClaim);
    Wait(1);
  }
  // The first box brings an ad after its reward. The second brings none and has the name of the
  // event reported instead.
  EXPECT_THAT(hub->told,
              ElementsAre("20 open_boxopen_piece", "ad open_box", "20 open_boxtournament_gift", "halloween"));
}

TEST_F(RewardTest, AnUnclaimedBoxIsNotLostToAQuitOrToAnotherBox) {
  OpenBox::instance->InitObject(0, Read("gem:20"), "ad_item");
  // The second box takes the place of the first before any claim, and after the restart both are
  // paid.
  OpenBox::instance->InitObject(0, Read("candy:3"), "ad_item");
  Restart();
  EXPECT_EQ(Player().Gem, 20);
  EXPECT_EQ(Player().Item[ItemCandyRain], 3);
}

TEST_F(RewardTest, ACharacterBoxShowsAndUnlocksItsCustomer) {
  OpenBox::instance->InitObject(1, Read("character@18"), "food_court");
  Wait(2);
  EXPECT_EQ(NodeAt("character/figure").Get<engine::Figure>()->skin(), "customers/18");
  Tap(kClaim);
  EXPECT_TRUE(User().dataCustomer.listCustomerDatas[18].unlocked);
  // The box granted no pieces, but unlocking fills the count up to the customer's own threshold.
  EXPECT_EQ(Pieces(18), Tables().listBaseCustomer[18].piece_unlock);
}

TEST_F(RewardTest, TheWeeklyEventsBoxLeadsToTheMap) {
  engine::SetTimeScale(0);
  OpenBox::instance->InitObject(1, Read("candy"), "event_gameplay");
  Tap(kClaim);
  // The game clock stands still, so the delay must not depend on it: no curtain after 1 second,
  // but one after 1.7.
  Wait(1);
  EXPECT_FALSE(LoadingControl::IsShowing());
  Wait(0.7);
  EXPECT_TRUE(LoadingControl::IsShowing());
}

TEST_F(RewardTest, AFloatingTextRisesAndGoes) {
  Flights::instance->FloatText(25, {});
  Wait(0.3);
  EXPECT_EQ(TextAt("floating_text/amount"), "+25");
  Wait(1);
  EXPECT_EQ(TextAt("floating_text/amount"), "");
}

}  // namespace
}  // namespace zaffrin
