/*
 * Follows nodes and components through their lives: creation, hiding, destruction, scene changes,
 * copying and moving to another parent. Loud probes write down each callback, so the order of the
 * words is the order of the calls. Other checks follow handles, which must go empty with their
 * target and, in a copy, point into the copy.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using Objects = EngineTest;

TEST_F(Objects, ASceneIsCreatedWholeBeforeAnythingStarts) {
  // Creation and enabling go node by node, parent first, and the starts follow once all of that is
  // done. The hidden node says nothing yet, but its link to "b" is already set.
  Start(R"(<node name="a"><Probe loud="true"/><node name="b"><Probe loud="true"/></node></node>
           <node name="hidden" active="false"><Probe loud="true" other="#b"/></node>)");
  EXPECT_EQ(Heard(), "a create, a enable, b create, b enable, a start, b start");
  EXPECT_EQ(Get("hidden").other.get(), &At("b"));

  At("a").SetActive(false);
  // Hiding twice is heard once. The child is out of the scene through its parent and keeps its own
  // active flag.
  At("a").SetActive(false);
  EXPECT_EQ(Heard(), "a disable, b disable");
  EXPECT_TRUE(At("b").activeSelf());
  EXPECT_FALSE(At("b").activeInScene());

  At("hidden").SetActive(true);
  EXPECT_EQ(Heard(), "hidden create, hidden enable");
  // Showing a node creates it at once, but its start waits for the next step. Updates run at time
  // scale 0 too, with a frame time of 0.
  SetTimeScale(0);
  Step();
  EXPECT_EQ(Heard(), "hidden start, hidden update");
  EXPECT_EQ(FrameTime(), 0);
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheStep) {
  Start(R"(<node name="a"><Probe loud="true"/></node><node name="never" active="false"><Probe loud="true"/></node>)");
  Heard();
  const Ref<Probe> probe = &Get("a");
  At("a").Destroy();
  // This node was never shown, so it was never created and has no disable or destroy to report.
  At("never").Destroy();
  // Until the step ends the handle is valid and the node still gets its update.
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(Heard(), "a update, a disable, a destroy");
  EXPECT_FALSE(probe);
}

TEST_F(Objects, HandlesAndCallbacksDoNotOutliveTheirScene) {
  Start(R"(<node name="keeper"><Probe other="#gone" probes="#gone"/></node><node name="gone"><Probe/></node>)");
  Probe& keeper = Get("keeper");
  Probe& gone = Get("gone");
  ASSERT_EQ(keeper.probes.at(0).get(), &gone);
  keeper.node().Persist();
  // Each of these callbacks depends on `gone` through its guard, its target or its owner, except
  // the plain call of the keeper. That one alone may be heard after the scene is replaced.
  keeper.CallAfter(1, gone.Guard([&] { gone.Say("guarded"); }));
  keeper.CallAfter(1, [&] { keeper.Say("called"); });
  keeper.Animate(gone.node(), 1).FadeTo(0).Then([&] { keeper.Say("target gone"); });
  gone.Animate(keeper.node(), 1).FadeTo(0).Then([&] { gone.Say("owner gone"); });
  gone.CallAfter(1, [&] { gone.Say("called"); });

  LoadScene("first");  // new objects take over the freed slots
  // One second is 60 steps, so all the delays have run out. The scene's clock restarts with the
  // load and misses the first step, which leaves 69.
  Step(70);
  EXPECT_FALSE(keeper.other);
  EXPECT_FALSE(keeper.probes.at(0)) << "a pool entry";
  EXPECT_EQ(Heard(), "keeper called");
  EXPECT_NEAR(SceneTime(), 69 * kStepSeconds, 1e-6);
}

TEST_F(Objects, ACopyPointsAtItsOwnPartsAndStillAtOutsiders) {
  Start(R"x(<node name="outside"><Probe/></node>
            <button name="cell" size="50 50" tap="Probe::Say(tapped)">
              <Probe other="#inner" probes="#inner #outside"/><node name="inner"><Probe loud="true"/></node>
            </button>)x");
  Heard();
  // The copy is created and enabled inside the call. Links to parts of the cell now lead to the
  // copy's parts, and the link to "outside" is kept.
  Node& copy = At("cell").Copy(SceneRoot());
  EXPECT_EQ(Heard(), "inner create, inner enable");
  const Probe& probe = *copy.Get<Probe>();
  EXPECT_EQ(probe.other.get(), &copy.Child(0));
  EXPECT_EQ(&probe.probes[0]->node(), &copy.Child(0));
  EXPECT_EQ(probe.probes[1].get(), &Get("outside"));

  copy.SetName("copy");
  // The copy lies over the original in the same place, so it takes the tap and must call its own
  // probe. The loud inner probe adds more words after that.
  Tap({});
  EXPECT_THAT(Heard(), testing::StartsWith("copy tapped"));
}

TEST_F(Objects, ReparentingCanKeepThePlaceOnScreen) {
  Start(R"(<node name="a" pos="144 0" scale="2"><node name="child" pos="36 36"/></node>
           <node name="b" pos="0 -72" rotation="90"><node/><node/></node>)");
  At("child").SetParent(At("b"), true);
  // The child is at 144 + 2 * 36 = 216 and 72 on the canvas. With 72 canvas units to a world unit
  // that is (3, 1), and it must not change under the turned parent.
  EXPECT_NEAR((At("child").WorldPosition() - Vec2{3, 1}).Length(), 0, 1e-4);
  EXPECT_NEAR(At("child").scale().x, 2, 1e-4);
  At("child").SetSiblingIndex(1);
  EXPECT_EQ(At("b").Child(1).name(), "child");
}

}  // namespace
}  // namespace engine
