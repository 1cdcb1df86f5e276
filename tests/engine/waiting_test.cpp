/*
 * Checks all that waits: routines, delayed calls, tweens and clips, on game time, which follows
 * the time scale, and on real time, which does not. A step is a sixtieth of a second, so half a
 * second is 30 steps, and the tests stop just short of a limit before crossing it. The order of
 * the probe's words shows what ran, and silence shows what was held back or dropped.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

class Waiting : public EngineTest {
 protected:
  // Starts a new runtime on each call, so a probe from an earlier call is no longer valid. The
  // clips are placed on "a", beside the Probe.
  Probe& Begin(const std::string& clips = "") {
    Start("<node name='a'><Probe/><node name='limb' pos='10 0'/>" + clips + "</node>");
    return Get("a");
  }
};

// Waits half a second on each clock in turn, so a test can stop one and watch the other.
Routine Pause(Probe& probe) {
  co_await Seconds(0.5);
  probe.Say("halfway");
  co_await RealSeconds(0.5);
}

Routine Nested(Probe& probe) {
  probe.Say("begun");
  co_await Pause(probe);
  probe.Say("done");
}

// The interruption comes from inside the running routine. The words after it are still said, since
// a routine can only be ended at a wait; "survived" would mean that it was not.
Routine Interrupted(Probe& probe, Action interruption) {
  co_await NextFrame();
  interruption();
  probe.Say("ran on");
  co_await NextFrame();
  probe.Say("survived");
}

TEST_F(Waiting, ARoutineRunsAtOnceAndWaitsOnTheClockItNames) {
  Probe& probe = Begin();
  probe.StartRoutine(Nested(probe), "nested");
  EXPECT_EQ(Heard(), "a begun");
  // One step short of half a second. The hundred steps at scale 0 add nothing to this wait, and a
  // single step at scale 1 completes it.
  Step(29);
  SetTimeScale(0);
  Step(100);
  EXPECT_EQ(Heard(), "");
  SetTimeScale(1);
  Step();
  EXPECT_EQ(Heard(), "a halfway");
  SetTimeScale(0);
  // The second wait is on real time and ends in 30 steps although game time stands still.
  Step(30);
  EXPECT_EQ(Heard(), "a done");
  EXPECT_FALSE(probe.IsRoutineRunning("nested"));
}

TEST_F(Waiting, ARoutineThatEndsItselfRunsOnlyToItsNextWait) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& probe) { probe.StopRoutine("self"); },
      [](Probe& probe) { probe.node().Destroy(); },
      [](Probe&) { LoadScene("empty"); },
      [](Probe& probe) {
        // Hiding ends the routine for good, and showing the probe again in the same breath does
        // not bring it back.
        probe.SetActive(false);
        probe.SetActive(true);
      },
  };
  for (const auto& end : endings) {
    Probe& probe = Begin();
    probe.StartRoutine(Interrupted(probe, [&] { end(probe); }), "self");
    Step(5);
    EXPECT_EQ(Heard(), "a ran on");
  }
}

TEST_F(Waiting, TimedCallsAndTweensGoOnWhileHidden) {
  Probe& probe = Begin();
  probe.CallAfter(
      1, [&] { probe.Say("called"); }, "kept");
  probe.CallAfter(
      1, [&] { probe.Say("cancelled"); }, "dropped");
  probe.Animate(1).MoveLocalTo({60, 0}).Then([&] { probe.Say("arrived"); });
  probe.CancelCall("dropped");
  probe.Hide();
  // A routine given to a hidden probe does not even begin, or "begun" would be heard below. The
  // call and the tween started earlier go on.
  probe.StartRoutine(Nested(probe));
  Step(59);
  EXPECT_TRUE(probe.IsCallPending("kept"));
  // The tween covers 60 units in 60 steps, one unit a step.
  EXPECT_NEAR(probe.node().position().x, 59, 1e-3);
  EXPECT_EQ(Heard(), "");
  Step();
  EXPECT_EQ(Heard(), "a called, a arrived");
}

TEST_F(Waiting, AnEmptyTweenCompletesAndCancellingSparesChildren) {
  Probe& probe = Begin();
  SetTimeScale(0);
  // With no duration there is nothing to wait for, so it completes in the next step even at time
  // scale 0.
  probe.Animate(0).FadeTo(0.5f).Then([&] { probe.Say("empty"); });
  Step();
  probe.Animate(0.1f).OnRealTime().Then([&] { probe.Say("cancelled"); });
  probe.Animate(At("limb"), 0.1f).Along({{}, {}, {1, 1}, {2, 0}, {2, 0}}).OnRealTime().Then([&] {
    probe.Say("child");
  });
  // This cancels by the node that is moved, not by the probe that started the tween, so the limb's
  // goes on.
  probe.node().CancelTweens();
  Step(3);
  // Three of the six steps put the limb at the middle point of the path.
  EXPECT_NEAR((At("limb").WorldPosition() - Vec2{1, 1}).Length(), 0, 1e-3);
  Step(3);
  EXPECT_EQ(Heard(), "a empty, a child");
  EXPECT_EQ(probe.node().alpha(), 0.5f);
}

TEST_F(Waiting, NothingStepsWhilePausedButRealTimePasses) {
  Probe& probe = Begin();
  probe.CallEvery(
      1, 1, [&] { probe.Say("beat"); }, "", Clock::kReal);
  runtime->Pause();
  Step(100);
  // The pause adds 60 seconds to real time only. The repeated call has missed many turns by then
  // but makes up for them with a single beat, and the 30 steps after it are too few for another.
  runtime->Resume(60);
  Step(30);
  EXPECT_EQ(Heard(), "a beat");
  EXPECT_NEAR(GameTime(), 0.5, 1e-6);
  EXPECT_NEAR(RealTime(), 60.5, 1e-6);
}

// "rest" speaks at the start of each loop of half a second. "wave" moves the limb by 60 and leads
// back to "rest". "real" hides its own node at .2, with another event due at the same moment.
constexpr char kClips[] = R"x(
  <clip name="rest" default="true" loop="true" length=".5"><event at="0" call="Say(rest)"/></clip>
  <clip name="wave" length="1" next="rest"><track node="limb" x="0: 0; 1: 60"/><event at="1" call="Say(waved)"/></clip>
  <clip name="real" clock="real"><event at=".1" call="Say(real)"/><event at=".2" call="Hide"/><event at=".2" call="Say(late)"/></clip>)x";

TEST_F(Waiting, OnlyRealTimeClipsFireEventsAtTimeScaleZero) {
  Begin(kClips);
  SetTimeScale(0);
  Get<Animator>("a").Play("wave");
  Step(100);
  EXPECT_EQ(Heard(), "");
  Get<Animator>("a").Play("real");
  Step(100);
  EXPECT_EQ(Heard(), "a real");  // hiding dropped the last event

  SetTimeScale(1);
  // Played on a hidden node, "wave" does not last: showing the node starts the default clip
  // instead. 31 steps take in its beginnings at step 0 and step 30.
  Get<Animator>("a").Play("wave");
  At("a").SetActive(true);
  Step(31);
  EXPECT_EQ(Heard(), "a rest, a rest");
}

TEST_F(Waiting, AClipLeadsToItsNextAndLosesItsEventsAndPoseWhenReplaced) {
  Begin(kClips);
  Animator& animator = Get<Animator>("a");
  animator.Play("wave");
  Step(30);
  // Half of the track's 60 is added to the limb's own x of 10.
  EXPECT_NEAR(At("limb").ToParent().origin.x, 40, 1e-3);
  // Playing the same clip again puts the limb back at once and drops the event of the first run,
  // which would have come due during the next 59 steps.
  animator.Play("wave");
  EXPECT_EQ(At("limb").ToParent().origin.x, 10);
  Step(59);
  EXPECT_EQ(Heard(), "");
  // The clip ends, fires its last event, hands over to "rest" and lets go of the limb, which
  // returns to 10.
  Step(2);
  EXPECT_EQ(Heard(), "a waved, a rest");
  EXPECT_EQ(At("limb").ToParent().origin.x, 10);
}

}  // namespace
}  // namespace engine
