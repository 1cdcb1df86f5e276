/*
 * Places small test scenes, lets time pass and reads what their nodes show: a row of lights, nodes
 * that leave, and figures that change clips. The waits within a test add up, so a changed wait
 * shifts each later check.
 */
#include <set>

#include "core/widget_test.h"

namespace zaffrin {
namespace {

using BehaviourTest = WidgetTest;

TEST_F(BehaviourTest, LightsChaseAndGoOut) {
  engine::Node& lights = engine::Instantiate("test_lights", engine::SceneRoot());
  const auto lit = [&] {
    std::string pattern;
    for (const auto& bulb : lights.Children()) pattern += bulb->alpha() > 0.5f ? '*' : '.';
    return pattern;
  };
  Wait(0.25);
  EXPECT_EQ(lit(), "***.............");
  // This look is at 0.25 + 1.47 = 1.72 seconds, not at 1.47.
  Wait(1.47);
  EXPECT_EQ(lit(), "**....**********");
}

TEST_F(BehaviourTest, ThingsLeaveWhenTheyShould) {
  engine::Instantiate("test_leavers", engine::SceneRoot());
  Wait(0.5);
  EXPECT_TRUE(IsShown("brief") && IsShown("pooled") && IsShown("welcome") && IsShown("told"));
  Wait(1);
  EXPECT_FALSE(engine::SceneRoot().Find("brief"));
  // Unlike brief, which is gone from the tree, these two still exist and are only inactive.
  EXPECT_FALSE(NodeAt("pooled").activeSelf() || NodeAt("told").activeSelf());

  Restart();
  engine::Instantiate("test_leavers", engine::SceneRoot());
  Wait(0.1);
  EXPECT_FALSE(IsShown("welcome"));
}

TEST_F(BehaviourTest, FiguresMoveOnToOtherClips) {
  Player().selectworld = 2;
  engine::Instantiate("test_figures", engine::SceneRoot());
  std::set<std::string> played;
  // Sixty looks half a second apart cover 30 seconds. The set drops repeats and sorts the names,
  // so the order in which the clips played does not matter.
  for (int i = 0; i < 60; ++i) {
    Wait(0.5);
    played.emplace(NodeAt("world2").Get<engine::Animator>()->Current());
  }
  EXPECT_THAT(played, testing::ElementsAre("happy2", "wave"));
  EXPECT_FALSE(IsShown("world1"));
  EXPECT_EQ(NodeAt("changing").Get<engine::Animator>()->Current(), "angry");
}

}  // namespace
}  // namespace zaffrin
