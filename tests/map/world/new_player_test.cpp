/*
 * Plays from a first launch through taps and bot-played levels, to show that a new player can pass
 * the lessons and go on to earn the second restaurant. Between levels ReachMap returns the game to
 * a quiet map, StartLevel enters a level, and Autoplay or StandIdle brings it to its end. The
 * tests read the save to pick the next tap and to check results, but do not write to it.
 */
#include "bot/autoplay.h"
#include "core/lives/lives.h"
#include "core/tutorial/tutorial_control.h"
#include "driver/navigation.h"
#include "map/gates/stage_progress.h"
#include "map/world/map_test.h"

namespace zaffrin {
namespace {

/// From an empty data folder, by taps alone.
class NewPlayerTest : public MapTest {
 protected:
  void GoToQuietMap() {
    const Outcome reached = ReachMap(driver);
    // A failed assertion leaves this helper only; the calling test runs on.
    ASSERT_TRUE(reached) << reached.error;
  }

  static auto SpritesInFlight() {
    return std::ranges::count_if(At("fly_in").Children(), [](const auto& sprite) { return sprite->activeSelf(); });
  }

  /// Follows any hint on the way.
  void StartLevel(int number) {
    Tap(fmt::format("level{}", number));
    Wait(1);
    // A hint can lead away from the wanted level, so it is followed, the map is restored, and the
    // level is tried again until no hint is in the way.
    if (TutorialControl::IsShowing()) {
      Tap("TutorialControl::ClickButton");
      GoToQuietMap();
      return StartLevel(number);
    }
    Tap("PopUpSelectMap::Play");
  }
};

TEST_F(NewPlayerTest, PassesTheLessonsOpensAGiftRunsOutOfHeartsAndFindsItAllKept) {
  Launch();
  Tap("DataLevelControl::Play");
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    // The first level starts straight from the start screen, without a visit to the map.
    if (number > 1) StartLevel(number);
    const Playthrough level = Autoplay(driver);
    ASSERT_TRUE(level.won) << level.error;
    if (number == 1) {
      WaitUntil([&] {
        if (TutorialControl::IsShowing()) driver.Tap("TutorialControl::ClickButton");
        return driver.Tap("EndGameControl::SLM") || LoadingControl::IsShowing();
      });
      // The flying sprites have to be caught here, because GoToQuietMap would wait past them.
      WaitUntil([&] { return engine::SceneName() == "selectmap0" && SpritesInFlight() > 0; });
    }
    GoToQuietMap();
  }
  ASSERT_EQ(User().levelSave.indexLimit, 1);

  // Each idle loss costs one heart, so the count is checked on the way down and the loop ends with
  // none.
  for (int hearts = kMaxHearts; hearts > 0; --hearts) {
    ASSERT_EQ(Lives::Count(), hearts);
    StartLevel(5);
    ASSERT_FALSE(StandIdle(driver).won);
    GoToQuietMap();
  }
  StartLevel(5);
  EXPECT_EQ(Popups().back(), "heart_top_up");
  GoToQuietMap();

  Tap("SettingControl::Init");
  Tap("SettingControl::ChooseLanguage");
  Tap("ChooseLanguage::choose(7)");
  const int coins = Player().Coin[0];
  // Two and a half cooldowns, in seconds, bring back two hearts from zero; the half shows that a
  // part does not count.
  Restart(2.5 * 60 * RemoteConfigController::instance->time_cooldown_stamina);
  GoToQuietMap();
  EXPECT_EQ(TextAt("life_counter/normal/lives"), "2");
  EXPECT_EQ(TextAt("coins/value"), std::to_string(coins));
  EXPECT_EQ(TextAt("giftMap2/key_count/keys"), "5/11");
  Tap("level6");
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::Contains("Spielen"));
}

TEST_F(NewPlayerTest, EarnsTheSecondRestaurantByTapsAlone) {
  Launch();
  Tap("DataLevelControl::Play");
  const int restaurant = 6;  // The first stage of the second restaurant.
  ASSERT_EQ(Tables().listBaseDataWorldMap[0].StageAt(restaurant).indexScenes, 2);
  for (int levels = 0; User().levelSave.indexLimit < restaurant; ++levels) {
    // Lost levels are simply tried again, so this cap is what ends a run that makes no progress.
    ASSERT_LT(levels, 200) << "stuck at stage " << User().levelSave.indexLimit;
    GoToQuietMap();
    Wait(3);  // A stage that was just opened shows its levels, and then asks for a rating.
    GoToQuietMap();
    // The visit to the map can itself open a stage, after the loop condition was tested.
    if (User().levelSave.indexLimit >= restaurant) break;
    // The next level, or else the first that still holds a key.
    int level = User().GetNextLevel(0);
    for (int open = 0; level == UserData::kNoLevel && open <= User().levelSave.levelUnlock; ++open) {
      if (StillGives(open, &BaseMap::isKey)) level = open;
    }
    ASSERT_NE(level, UserData::kNoLevel) << "no level left to win a key in";
    Map().JumpTo(At(fmt::format("level{}", level + 1)).WorldPosition().x);
    StartLevel(level + 1);
    // With no heart left, the game restarts five cooldowns later and the round begins anew.
    if (!Popups().empty() && Popups().back() == "heart_top_up") {
      Restart(5 * 60 * RemoteConfigController::instance->time_cooldown_stamina);
      continue;
    }
    Autoplay(driver);
  }
  GoToQuietMap();
  const LimitLevel& stage = Tables().listBaseDataWorldMap[0].StageAt(restaurant);
  EXPECT_EQ(User().levelSave.levelUnlock, stage.minLevel);
  EXPECT_TRUE(User().HasUnlimitedHearts());
  EXPECT_TRUE(IsShown(fmt::format("level{}", stage.minLevel + 1)));
  TapInView("restaurant2/lot");
  WaitForScene(User().World().UpgradeScene(2));
}

}  // namespace
}  // namespace zaffrin
