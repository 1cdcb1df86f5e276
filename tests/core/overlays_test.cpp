/*
 * Exercises the tutorial overlay and the rule warning: which taps each mode answers, how a double
 * tap is timed, where the speech bubble lands and when a warning runs its action. Show clears two
 * counters and hands over callbacks that raise them, so a test sends taps through the driver and
 * then reads done and skipped. The overlay tests share the one TutorialControl instance, and a new
 * Init takes over from the previous step without a Close in between.
 */
#include "core/tutorial/tutorial_control.h"
#include "core/tutorial/two_black_control.h"
#include "core/widget_test.h"

namespace zaffrin {
namespace {

/// Counts what a step with its spotlight on the screen's centre reports.
class OverlayTest : public WidgetTest {
 protected:
  void Show(TapMode mode, float timeScale = 0) {
    done = skipped = 0;
    TutorialControl::instance->Init({.action = [this] { ++done; },
                                     .outside = [this] { ++skipped; },
                                     .timeScale = timeScale,
                                     .txt = "Tap the doughnut",
                                     .spot = Spotlight::At({}, 1),
                                     .isFull = mode,
                                     .isHand = true});
    Wait(0.5);
  }
  void TapSpotlight() { driver.TapAt({640, 360}); }
  void TapOutside() { driver.TapAt({20, 20}); }

  int done = 0;
  int skipped = 0;
};

TEST_F(OverlayTest, EachModeWaitsForItsOwnTap) {
  struct Case {
    int mode;
    int done;  // after one tap on the spotlight and three outside
    int skipped;
    bool dark;
  };
  // Four taps are made per mode. Mode 0 counts all four as done, while mode 1 counts one as done
  // and two as skipped, so one outside tap goes unreported there.
  for (const Case& expected : {Case{0, 4, 0, false},
                               {1, 1, 2, true},
                               {2, 4, 0, true},
                               {3, 4, 0, true},
                               {4, 0, 2, true},
                               {5, 0, 3, false},
                               {6, 1, 2, false},
                               {7, 1, 0, false}}) {
    SCOPED_TRACE(expected.mode);
    Show(static_cast<TapMode>(expected.mode));
    TapSpotlight();
    for (int i = 0; i < 3; ++i) TapOutside();
    EXPECT_EQ(done, expected.done);
    EXPECT_EQ(skipped, expected.skipped);
    EXPECT_EQ(IsShown("tutorial/veil"), expected.dark);
    EXPECT_EQ(driver.CanTap("open_first"), expected.mode == 7);
  }
  // Show passed a time scale of 0, and closing must leave the clock at it.
  TutorialControl::instance->Close();
  EXPECT_EQ(engine::TimeScale(), 0);
}

TEST_F(OverlayTest, ADoubleTapIsTimedByTheGameClock) {
  for (float timeScale : {0.f, 1.f}) {
    Show(TapMode::kDoubleTap, timeScale);
    TapSpotlight();
    // At scale 0 this second does not pass on the game clock, so the taps still pair up. At scale
    // 1 they are too far apart.
    Wait(1);
    TapSpotlight();
    EXPECT_EQ(done, timeScale == 0 ? 1 : 0);
  }
  // The late tap of the last round opened a new pair, which this one completes.
  TapSpotlight();
  EXPECT_EQ(done, 1);
  TapSpotlight();
  EXPECT_EQ(done, 1);
}

TEST_F(OverlayTest, TheBubbleStaysOnScreenAndOffTheSpotlights) {
  const auto bounds = [](std::string_view path) { return NodeAt(path).ToCanvas().Bounds(NodeAt(path).Box()); };
  for (engine::Vec2 place : {engine::Vec2{0, 0}, {8, 4.5f}, {-8, -4}}) {
    TutorialControl::instance->Init(
        {.txt = "Here", .spot = Spotlight::At(place, 1), .spot1 = Spotlight::At({0, 2}, 2), .posChar = place});
    Wait(0.5);
    const engine::Rect bubble = bounds("speech");
    // Shrinking the spotlight by one unit lets the bubble touch its edge without counting as
    // overlap.
    EXPECT_TRUE(bubble.Within(bounds("tutorial/spot").Grown(-1)).Empty());
    EXPECT_TRUE(bubble.Within(bounds("tutorial/spot1").Grown(-1)).Empty());
    EXPECT_EQ(bubble.Within(bounds("tutorial").Grown(1)), bubble);
  }
  TutorialControl::instance->Init({});
  EXPECT_FALSE(IsShown("speech"));
}

TEST_F(OverlayTest, TheRuleWarningRunsItsActionOnceWithTheClockStopped) {
  engine::SetTimeScale(0);
  auto& warning = *NodeAt("rule_warning").Get<TwoBlackControl>();
  warning.Init(Spotlight::At({2, -2}, 1), {}, [this] { ++done; }, "No burning!", {"ui/icons/no_burn"});
  Wait(1);
  EXPECT_EQ(TextAt("words"), "No burning!");
  EXPECT_FALSE(driver.CanTap("open_first"));
  EXPECT_EQ(done, 0);
  Wait(2);
  EXPECT_EQ(done, 1);
  // Ending the animation by hand after it has finished must not run the action again.
  warning.EndAnim();
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace zaffrin
