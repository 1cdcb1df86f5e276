/*
 * Goes through the map's prompts and its settings panel. Prompts are opened by calls to the hub
 * and answered by taps, and each answer decides which one the next call brings; the settings are
 * reached through their own button. Restarts show which choices and payments were saved. Both
 * fixture names stand for HubTest itself, so the two groups share its launch and helpers.
 */
#include "map/hub/hub_test.h"
#include "platform/device.h"

namespace zaffrin {
namespace {

using MapPromptTest = HubTest;
using MapSettingsTest = HubTest;

TEST_F(MapPromptTest, TheChainAsksEachThingUntilItIsAnswered) {
  Arrive({.settings = {{"links.store", "https://store.example/zaffrin"}, {"links.fan_page", "https://fans.example"}},
          .progress = "0:3"});
  const int gems = Player().Gem;
  Hub().OpenPopupRate(0);
  EXPECT_EQ(TopPopup(), "") << "a beginner is left alone";

  // Each call may bring one prompt only, so nothing must be open two seconds after its answer.
  const auto answer = [&](const char* popup, const char* button) {
    Hub().OpenLoopRate();
    EXPECT_EQ(TopPopup(), popup);
    Tap(button);
    Wait(2);
    EXPECT_EQ(TopPopup(), "");
  };
  // Putting the rating off does not count as an answer, so the next call asks for it again.
  answer("rate", "later");
  answer("rate", "star5");
  answer("fan_page", "MapPrompts::LikeFanPage");
  answer("sign_in", "MapPrompts::LoginFB");
  // Written by hand in place of a real sign-in, so that the chain can go on to feedback.
  Player().userID = "42";
  answer("feedback", "MapPrompts::Feedback");
  // The 20 gems are 5 for the fan page and 15 for feedback; both open the fan page's link, which
  // is why it is listed twice.
  EXPECT_EQ(Player().Gem, gems + 20);
  EXPECT_THAT(platform::Device().OpenedLinks(),
              testing::ElementsAre("https://store.example/zaffrin", "https://fans.example", "https://fans.example"));
}

TEST_F(MapPromptTest, FewerStarsLeadToFeedbackWhoseGemsSurviveAnImmediateQuit) {
  Arrive({.progress = "0:8"});
  const int gems = Player().Gem;
  Hub().OpenPopupRate(0);
  Tap("star3");
  Tap("MapPrompts::Feedback");
  Restart();
  EXPECT_TRUE(Player().rateInGame);
  EXPECT_EQ(Player().Gem, gems + 15);
}

TEST_F(MapSettingsTest, TheFanPagePaysOnceAndLeavesTheSettingsOpen) {
  Arrive({.progress = "0:8"});
  const int gems = Player().Gem;
  Tap("SettingControl::Init");
  for (int i = 0; i < 2; ++i) {
    Tap("MapPrompts::LikeFanPage");
    Wait(1.5);
  }
  EXPECT_EQ(Player().Gem, gems + 5);
  EXPECT_EQ(TopPopup(), "settings");
}

TEST_F(MapSettingsTest, SwitchesAvatarAndLanguageAreKept) {
  Arrive({.progress = "0:8", .save = R"({"publicData": {"idApple": "a77"}})"});
  Tap("SettingControl::Init");
  Tap("SettingControl::MusicOnBT");
  EXPECT_EQ(TextAt("account"), "ID:a77");

  Tap("change_avatar");
  Wait(0.5);
  const auto choose = [&](int entry) {
    ASSERT_TRUE(driver.Tap(*NodeAt("entries").Child(entry).Get<engine::Button>()));
  };
  choose(1);
  choose(2);
  EXPECT_EQ(TopPopup(), "avatar_list") << "neither the pass's avatar nor customer 0 is earned";
  // Entry 3 is the first one this player may use. It closes the list and gives the picture of
  // customers/01 checked at the end.
  choose(3);
  EXPECT_THAT(Popups(), testing::ElementsAre("settings"));

  Tap("SettingControl::ChooseLanguage");
  Tap("ChooseLanguage::choose(7)");
  Restart();
  GoToMap();
  Dismiss();
  Tap("SettingControl::Init");
  Wait(0.5);
  // The German word shows that language 7 outlived the restart, and the two switches that only the
  // music was turned off.
  EXPECT_THAT(Texts(), testing::Contains("Hilfe"));
  EXPECT_TRUE(IsShown("music_off"));
  EXPECT_TRUE(IsShown("sound_on"));
  EXPECT_EQ(NodeAt("settings/avatar/picture").Get<engine::Image>()->sprite().name, "customers/01/avatar");
}

TEST_F(MapSettingsTest, CloudSaveUploadsOnlyForAnAccountAndClosesTheSettingsEitherWay) {
  const struct {
    const char* save;
    std::vector<std::string> popups;
  } cases[] = {{R"({"publicData": {"userID": "", "idApple": ""}})", {}},
               {R"({"publicData": {"idApple": "a77"}})", {"link_failed"}}};
  for (const auto& [save, popups] : cases) {
    Arrive({.progress = "0:8", .save = save});
    Tap("SettingControl::Init");
    Tap("SettingControl::FeedBackBT");
    Wait(1);
    // The whole list is compared, so the settings must be gone in both cases; link_failed shows
    // that an upload was tried.
    EXPECT_EQ(Popups(), popups) << save;
  }
}

}  // namespace
}  // namespace zaffrin
