/*
 * Checks how ads answer the game: a rewarded ad ends in one reward or one failure, and an
 * interstitial calls back once whether or not it is shown. Each case starts in a plain widget
 * scene. With no outcome scripted a card comes up and runs in real time, while a scripted outcome
 * answers without one.
 */
#include "core/shell/notices.h"
#include "services/ads/ads_control.h"
#include "services/services_test.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using platform::AdOutcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public GameTest {
 protected:
  void SetUp() override {
    Launch({.progress = "0:12"});
    engine::LoadScene("widgets");
    Wait(3);
  }

  /// As a map's reward buttons do.
  void WatchAd() {
    AdsControl::instance->WatchAd(
        "test", [this] { heard += "reward "; },
        [this] {
          heard += "fail ";
          NoAdsControl::instance->Init();
        });
  }

  /// Whether an interstitial came up. It is then closed.
  bool Interstitial(bool skip = false) {
    int done = 0;
    AdsControl::instance->ShowAdsInter([&done] { ++done; }, "test", skip);
    Wait(.5);
    // The callback has run while the card is still up, and closing the card must not run it again.
    // That is why it is counted twice.
    EXPECT_EQ(done, 1);
    const bool shown = IsShown("ad_card");
    if (shown) Tap("20 20");
    Wait(.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsShown("ad_card"));
    return shown;
  }

  // Collects the callbacks in order, so a doubled or missing one shows in the text.
  std::string heard;
};

TEST_F(AdsTest, ACardWatchedToItsEndPaysOnceWhileTheGameStandsStill) {
  MissionTally missions;
  engine::SetTimeScale(.5);
  WatchAd();
  const double before = engine::GameTime();
  Wait(1);
  // The tap that closes an interstitial must not end a rewarded card. After 2.9 seconds nothing is
  // paid yet, and one second more brings the reward.
  Tap("20 20");
  Wait(1.9);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(engine::GameTime(), before);
  Wait(1);
  EXPECT_EQ(heard, "reward ");
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_GT(engine::GameTime(), before);
  EXPECT_EQ(missions.counts.at("watch_video_ads"), 1);
  EXPECT_THAT(Reported("ad_impression"), ElementsAre(HasSubstr(R"("currency":"USD","value":0.0)")));
  EXPECT_TRUE(AdsControl::instance->CheckIsReadlyAds());
}

TEST_F(AdsTest, ClosingEarlyFailsOnceWithoutTheNoAdPopupOrTouchingThePopupBehind) {
  // A popup lies behind the ad to show that the back key closes the card and goes no further.
  Tap("open_first");
  for (const bool byBackKey : {false, true}) {
    WatchAd();
    Wait(1);
    byBackKey ? driver.Back() : Tap("AdCard::Close");
    Wait(5);
    EXPECT_EQ(std::exchange(heard, ""), "fail ");
    EXPECT_FALSE(IsShown("no_ads"));
    EXPECT_THAT(Popups(), ElementsAre("first"));
  }
}

TEST_F(AdsTest, ScriptedOutcomesNeedNoCard) {
  const std::tuple<AdOutcome, const char*, bool> cases[] = {
      {AdOutcome::Reward, "reward ", false}, {AdOutcome::Close, "fail ", false}, {AdOutcome::None, "fail ", true}};
  for (const auto& [outcome, expected, noAdPopup] : cases) {
    platform::Ads().SetOutcome(outcome);
    WatchAd();
    Wait(.3);
    EXPECT_EQ(std::exchange(heard, ""), expected);
    EXPECT_EQ(IsShown("no_ads"), noAdPopup);
  }
}

TEST_F(AdsTest, ASecondTapDoesNotLoseTheRewardOnItsWay) {
  platform::Ads().SetOutcome(AdOutcome::Reward);
  WatchAd();
  driver.Step();
  // A request made while a reward is due is dropped, and its callback must not replace the first.
  AdsControl::instance->ShowAds([this] { heard += "second "; });
  Wait(1);
  EXPECT_EQ(heard, "reward ");
}

TEST_F(AdsTest, InterstitialsKeepTheirGatesAndTheirInterval) {
  EXPECT_FALSE(Interstitial(true));
  // References let the loop shut one gate at a time and restore it, so each refusal is owed to
  // that gate alone.
  const std::pair<int&, int> gates[] = {
      {Player().removeads, 1}, {Player().levelMax, 2}, {RemoteConfigController::instance->fullads_enable, 0}};
  for (const auto& [field, closed] : gates) {
    const int open = std::exchange(field, closed);
    EXPECT_FALSE(Interstitial());
    field = open;
  }
  EXPECT_THAT(Reported("ad_status"), IsEmpty());

  engine::SetTimeScale(0);
  EXPECT_TRUE(Interstitial());
  // The interval runs on real time even with the game frozen. About 28 seconds after the first
  // interstitial is too early and 31 is enough, so the refused try in between does not restart it.
  Wait(27);
  EXPECT_FALSE(Interstitial());
  Wait(2);
  EXPECT_TRUE(Interstitial());
  EXPECT_EQ(Player().countAdsForce, 2);
  EXPECT_EQ(engine::TimeScale(), 0);
}

}  // namespace
}  // namespace zaffrin
