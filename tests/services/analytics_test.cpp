/*
 * Checks what the game reports and the bookkeeping that goes along with it. The cases call the
 * metrics directly or let time pass, then read the collected reports, the mission counts and the
 * player's record. Some rules, such as gems earned and missions, must hold even when nothing is
 * reported. Milestones and return visits are followed across restarts and skipped days, because
 * they depend on totals and dates kept in the save.
 */
#include "platform/purchases.h"
#include "platform/store.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/services_test.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Metrics = MetricsControl;
using Property = Analytics::USER_PROPERTIES_TYPE;

constexpr double kDay = 24 * 3600;

class AnalyticsTest : public GameTest {
 protected:
  static Metrics& metrics() { return *Metrics::instance; }
  static void Spend(int coins) { metrics().LogEventCoin(Metrics::COIN::TYPE::_out, coins, "test", {}, {}); }
};

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndWhatIsAbsentIsLeftOut) {
  Launch({.progress = "3:1"});
  metrics().LogEventLevelEnd(7, "NONE", "", "time", 2, 1, 12.5, Metrics::LEVEL_STATUS::RESULT::_win, {});
  // Empty braces mean an absent value, and its name is left out too. The empty string in the call
  // above is a value, so mode_goal is reported as "".
  metrics().LogEventLevelStart(7, {}, {}, {}, 0, 4);
  EXPECT_THAT(Reported("level_status"),
              ElementsAre(R"({"event":"level_status","parameters":{"level":"362","mode_goal":"","mode_normal":"time",)"
                          R"("lose_number":"2","action_type":"_end","difficult":"_1","duration":"12.5",)"
                          R"("result":"_win","tier":"_2"})",
                          R"({"event":"level_status","parameters":{"level":"362","lose_number":"0",)"
                          R"("action_type":"_start","difficult":"_1"})"));

  Player().Item[5] = 4;
  // Holding 4 and using 1 gives the reported 3. The event carries the amount without its sign,
  // since the type already says "_out".
  metrics().LogEventBoost("level", 3, "countitem3", -1);
  metrics().LogEventBoost("box", {}, "cupcake", 2);
  EXPECT_EQ(Reported("durable_instant_cook").back(), R"({"property":"durable_instant_cook","value":"3")");
  EXPECT_THAT(Reported(R"("placement")"),
              ElementsAre(R"({"event":"boost","parameters":{"type":"_out","placement":"level","placement_level":"3",)"
                          R"("name_boost":"_instant_cook","value":"1"})",
                          R"({"event":"item","parameters":{"placement":"box","value":"2"})"));
}

TEST_F(AnalyticsTest, TheRulesThatReportsCarryHoldWithAnalyticsOff) {
  Launch({.settings = {{"analytics.enabled", "false"}},
          .progress = "1:1",
          .save = R"({"publicData": {"levelcupcake": 1}})"});
  MissionTally missions;
  const int earned = Player().GemEarn;
  metrics().LogEventGem(Metrics::GEM::TYPE::_in, 50, "test", {}, {});
  metrics().LogEventGem(Metrics::GEM::TYPE::_out, 8, "test", {}, {});
  Spend(30);
  metrics().LogEventBoost("shop", {}, "candy", 3);
  metrics().LogEventBoost("level", {}, "candy", -1);
  metrics().LogEventCupCake(Metrics::CUPCAKE_HOUSE::ACTION_NAME::_collect, 1, {});
  // The lower and the unreadable value come last, so a levelMax of 135 shows that neither replaced
  // what 20 had set.
  for (const char* level : {"20", "3", "many"}) metrics().LogUserProperties(Property::level_unlock, level);

  // Only the 50 gems coming in count as earned. The 8 spent go to their own mission.
  EXPECT_EQ(Player().GemEarn, earned + 50);
  EXPECT_EQ(Player().levelMax, 135);
  EXPECT_THAT(missions.counts,
              UnorderedElementsAre(Pair("earn_gem", 50), Pair("spend_gem", 8), Pair("spend_coins", 30),
                                   Pair("buy_candy", 3), Pair("use_candy", 1), Pair("buy_cupcake", 7)));
  EXPECT_THAT(Reported(""), IsEmpty());
}

TEST_F(AnalyticsTest, MilestonesFireOnceAndTheirTwinsOnlyForANewPlayer) {
  Launch();
  // The total goes 5000, 5400, 5500, so the second amount reaches the 5400 milestone exactly and
  // the third must not fire it again.
  for (int coins : {5000, 400, 100}) Spend(coins);
  using Ad = Metrics::AD_STATUS;
  for (int i = 0; i < 20; ++i) metrics().LogEventAds(Ad::ACTION_NAME::_ads_reward, "test", Ad::STATUS_RESULT::_succeed);
  Restart(4 * kDay);
  // The saved 5500 carries on to 8500 with the first amount. By then the player is four days old,
  // so this milestone has no "d0_2" twin.
  for (int coins : {3000, 9000}) Spend(coins);
  // The 20 ads of the first run are too few for the milestones at 32 and 42, which therefore fall
  // in this run and also come without twins.
  for (int i = 0; i < 50; ++i) metrics().LogEventAds(Ad::ACTION_NAME::_force_ads, "test", Ad::STATUS_RESULT::_succeed);

  EXPECT_THAT(Reported("fs2_"),
              ElementsAre(HasSubstr("out_5400_d0_2\""), HasSubstr("out_5400\""), HasSubstr("out_8500\""),
                          HasSubstr("success_32\""), HasSubstr("success_42\"")));
  EXPECT_THAT(Reported("ads_reward_01_3day"), SizeIs(1));
  EXPECT_THAT(Reported("login_user"), SizeIs(1)) << "the first run's properties";
}

TEST_F(AnalyticsTest, EachReturnIsReportedOnceAndAnOlderSaveGetsItsMissingDate) {
  Launch();
  metrics().LogEventLoginInDay();
  // Stands for a save from before this date was kept. It has to be filled in without disturbing
  // the other returns.
  Player().checkDayUserLogin.time14DayLogin.clear();
  // Days passed and reports so far. The days add up to 2.9, 3.1, 13.1, 13.1, 14.1 and 54.1, and
  // logging in again with no time gone adds nothing.
  for (const auto& [days, reports] : {std::pair{2.9, 0}, {0.2, 1}, {10.0, 2}, {0.0, 2}, {1.0, 3}, {40.0, 4}}) {
    driver.Skip(days * kDay);
    metrics().LogEventLoginInDay();
    EXPECT_THAT(Reported("Feature_user_login"), SizeIs(reports));
  }
}

TEST_F(AnalyticsTest, PlayTimeStandsStillWithTheGame) {
  Launch();
  engine::LoadScene("pool_stage");
  // Waits only for what is missing to 10.5 on the game clock, since loading has used some of it.
  // The report drops the half second.
  Wait(10.5 - engine::GameTime());
  engine::SetTimeScale(0);
  // With the scale at 0 these 20 seconds do not count as play.
  Wait(20);
  driver.game().Pause();
  EXPECT_THAT(Reported("time_play"), ElementsAre(R"({"property":"time_play","value":"10")"));
  Restart();
  // Time played after the restart belongs to another session and must leave the first one's 10
  // alone.
  Wait(20);
  EXPECT_EQ(platform::Store().GetInt("countTimeFirstSession"), 10);
}

TEST_F(AnalyticsTest, OnlyASuccessfulPurchaseIsGrantedAndCounted) {
  Launch({.locale = "de_DE"});
  MissionTally missions;
  std::string outcomes;
  using enum platform::PurchaseResult;
  // The success stands between two that fail, so a grant or count leaking from either neighbour
  // would show. Cancelling takes the same path as failing.
  for (const auto result : {Failure, Success, Cancelled}) {
    platform::Purchases().SetOutcome(result);
    Purchase(
        "pack", [&] { outcomes += "+"; }, [&] { outcomes += "-"; });
  }
  EXPECT_EQ(outcomes, "-+-");
  EXPECT_EQ(Player().used_iap, 1);
  EXPECT_THAT(missions.counts, ElementsAre(Pair("purchase_iap", 1)));
  EXPECT_EQ(PriceText("pack"), "Gratis");
}

}  // namespace
}  // namespace zaffrin
