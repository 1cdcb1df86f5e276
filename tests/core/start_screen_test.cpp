/*
 * Follows the way from the start screen into the game: the loading bar, the play button, the
 * curtain that covers a change of scene, and the developer panel. Loading picks the music from the
 * scene's name at once and changes the scene later, so a test can check the music right after the
 * call. Start screen tests launch the game themselves to choose save and settings, while curtain
 * tests begin on the widget page.
 */
#include "core/audio/audio_controller.h"
#include "core/scenes/data_play_scenes.h"
#include "core/shell/deep_link.h"
#include "core/widget_test.h"
#include "engine/inspect.h"
#include "platform/device.h"

namespace zaffrin {
namespace {

using StartScreenTest = GameTest;
using CurtainTest = WidgetTest;
using testing::Contains;

constexpr char kPlay[] = "DataLevelControl::Play";

std::string Music() { return AudioController::instance->audioBG->clip().name; }

TEST_F(StartScreenTest, TheBarWaitsAtNinetyNineUntilTheSaveIsReady) {
  // The driver is used directly to catch the loading phase. After the fixture's Launch, as other
  // tests show, play can be tapped straight away.
  ASSERT_TRUE(driver.Launch({}));
  Wait(1.5);
  EXPECT_EQ(TextAt("bar/label"), "99%");
  EXPECT_FALSE(driver.CanTap(kPlay));
  Wait(1);
  // The loading display is hidden by now, so the label is read from its node.
  EXPECT_EQ(engine::SceneRoot().Find("bar/label")->Get<engine::Text>()->text(), "100%");
  EXPECT_FALSE(IsShown("start_screen/loading"));
  EXPECT_TRUE(driver.CanTap(kPlay));
  EXPECT_EQ(Music(), "music/title");
}

TEST_F(StartScreenTest, PlayLeadsANewPlayerToTheFirstLevel) {
  Launch();
  Tap(kPlay);
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Your first shift is about to begin!"));
  EXPECT_EQ(Music(), "music/level");
  EXPECT_EQ(DataPlayScenes->typeWorld, "World1");
  EXPECT_TRUE(DataPlayScenes->newData && DataPlayScenes->lastData);
}

TEST_F(StartScreenTest, PlayLeadsAnyOtherToTheirWorld) {
  Launch({.progress = "2:5"});
  Tap(kPlay);
  EXPECT_EQ(Music(), "music/world2");
  EXPECT_FALSE(DataPlayScenes->newData);
}

TEST_F(StartScreenTest, TheFanPageButtonOpensTheSetAddressAndStaysOnTheStartScreen) {
  Launch({.settings = {{"links.fan_page", "https://example.org/fans"}}});
  Tap("DataLevelControl::LikeMe");
  EXPECT_THAT(platform::Device().OpenedLinks(), testing::ElementsAre("https://example.org/fans"));
  EXPECT_EQ(engine::SceneName(), "splash");
  EXPECT_TRUE(driver.CanTap(kPlay));
}

TEST_F(StartScreenTest, TheSavedMutesHoldFromTheStart) {
  Launch({.save = R"({"publicData": {"muteMusic": true}})"});
  // The two mutes work in different places: muteMusic silences only the music channel, while
  // muteSound turns the master volume to 0.
  EXPECT_EQ(AudioController::instance->audioBG->volume(), 0);
  EXPECT_EQ(engine::MasterVolume(), 1);
  Player().muteSound = true;
  Restart();
  EXPECT_EQ(engine::MasterVolume(), 0);
}

TEST_F(CurtainTest, ASwitchFromAStoppedGameLoadsASecondAfterTheCurtainHasClosed) {
  // The reference turns false once its node is destroyed, which tells whether the old scene is
  // still there.
  const engine::Ref<engine::Node> old = &NodeAt("first");
  engine::SetTimeScale(0);
  LoadingControl::instance->Loading("widgets");
  Wait(1.2);
  EXPECT_TRUE(old);
  // Stopped again halfway, so the switch must not need a running clock, and the new scene must
  // start at normal speed.
  engine::SetTimeScale(0);
  WaitForScene("widgets");
  EXPECT_FALSE(old);
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(CurtainTest, TheNameChoosesTheMusicAndAnUnknownSceneReopensTheCurtain) {
  for (const auto& [scene, music] : {std::pair{"selectmap1", "music/world1"},
                                     {"SelectWorldMap", "music/world1"},
                                     {"selectmapHalloween", "music/world3"},
                                     {"RomeRestaurent2", "music/level"},
                                     {"Upgrade 1", "music/level"},
                                     {"selectmap9", "music/level"}}) {
    LoadingControl::instance->Loading(scene);
    EXPECT_EQ(Music(), music) << scene;
  }
  // A tap reaches the button only if the curtain has opened again, although "selectmap9", the last
  // name asked for, never loaded.
  Tap("open_first");
  EXPECT_EQ(engine::SceneName(), "widgets");
}

TEST_F(CurtainTest, AWorldIsCreatedOnlyWhenAskedFor) {
  LoadingControl::instance->Loading("selectmap1");
  EXPECT_EQ(Player().datalevel.size(), 1u);
  // The second argument asks for the world's record to be created; without it the list stayed at
  // one world.
  LoadingControl::instance->Loading("selectmap1", true);
  EXPECT_EQ(Player().datalevel.size(), 2u);
  EXPECT_EQ(User().levelSave.saveMap.size(), 120);
}

TEST(DeepLinkTest, FindsTheCampaign) {
  // "decamp" ends in "camp", so names must match as a whole, and the value stops at the "#". In
  // the next line the "?" comes after the "#" and belongs to the fragment, so there is no query to
  // search.
  EXPECT_EQ(DeepLink::CampaignOf("zaffrin://play?decamp=1&camp=spring#top"), "spring");
  EXPECT_EQ(DeepLink::CampaignOf("zaffrin://play#?camp=spring"), "");
}

class DeveloperPanelTest : public GameTest {
 protected:
  void SetUp() override {
    Launch({.settings = {{"developer.panel", "true"}}});
    Tap("developer/open");
  }
  void Ask(const std::string& row, const std::string& text) {
    Tap(row + "/1/typed");
    // Five backspaces clear the field of the longest text typed here, such as "116-1".
    driver.Type(std::string(5, '\b') + text);
    Tap(row + "/button");
  }
};

TEST_F(StartScreenTest, PlayersSeeNoDeveloperPanel) {
  Launch();
  EXPECT_FALSE(IsShown("developer"));
}

TEST_F(DeveloperPanelTest, PlayTakesOnlyATierOfThisWorld) {
  // Levels count from 1 in this field and the world has 115, so 0 and 116 fall just outside. Level
  // 12 has no tier 4, and "../" must not pass as a level.
  for (const char* bad : {"", "12", "12-4", "0-1", "116-1", "../-1"}) {
    Ask("tier", bad);
    ASSERT_FALSE(LoadingControl::IsShowing()) << bad;
    EXPECT_TRUE(IsShown("complaint"));
  }
  Ask("tier", "12-2");
  EXPECT_TRUE(DataPlayScenes->isTest);
  EXPECT_EQ(DataPlayScenes->levelname, "12-2");
  // Level 12 as typed is index 11 in the save.
  EXPECT_EQ(User().levelSave.levelUnlock, 11);
  EXPECT_EQ(Music(), "music/level");
}

TEST_F(DeveloperPanelTest, UnlockOpensTheNextLevelAndSavesAtOnce) {
  const int coins = Player().Coin[0];
  Ask("count", "10");
  // Killing the game right after the tap leaves only what the button itself has saved.
  driver.Kill();
  Restart();
  EXPECT_EQ(Player().Gem, 100000);
  EXPECT_EQ(Player().Coin[0], coins + 100000);
  // A count of 10 opens index 10, the eleventh level, at tier 1.
  EXPECT_EQ(User().levelSave.curKey, 10);
  EXPECT_EQ(User().levelSave.levelUnlock, 10);
  EXPECT_EQ(User().levelSave.saveMap[10].indexChil, 1);
}

}  // namespace
}  // namespace zaffrin
