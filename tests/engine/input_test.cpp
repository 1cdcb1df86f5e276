/*
 * Sends presses, moves, wheel turns and typed text to the runtime and checks which widget answers.
 * The handlers speak through a Probe placed directly in the scene, so its words carry the scene's
 * name, "first". Most checks read those words after a step, the others look at the widget's own
 * state.
 */
#include "engine/engine_test.h"
#include "engine/inspect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

using Input = EngineTest;

TEST_F(Input, TheTopmostTargetTakesTheTap) {
  Start(R"x(<Probe/>
            <button name="under" size="400 100" tap="Probe::Say(under)"/>
            <button name="off" size="100 100" pos="-100 0" interactable="false" tap="Probe::Say(off)"/>
            <node name="cover" size="100 100" pos="100 0" blocks="true"/>
            <node name="popup"><button size="50 50" tap="Probe::Say(over)"/></node>)x");
  // The first tap lands on the disabled button and the second on the cover; both swallow it. The
  // third reaches the popup, and the last passes right of the cover, which ends at 150, to the
  // wide button.
  for (Vec2 point : {Vec2{-100, 0}, Vec2{100, 0}, Vec2{}, Vec2{180, 0}}) Tap(point);
  EXPECT_EQ(Heard(), "first over, first under");

  // A popup that is not interactive still blocks what lies under it. Only a higher layer brings
  // the lower button to the front.
  At("popup").SetInteractive(false);
  Tap({});
  EXPECT_EQ(Heard(), "");
  At("under").SetLayer(1);
  Tap({});
  EXPECT_EQ(Heard(), "first under");

  At("cover").SetLayer(2);
  At("cover").SetSize(kCanvas);
  // With the whole canvas covered, no point is left at which the button could be touched.
  EXPECT_FALSE(PointOn(Get<Button>("under")));
}

TEST_F(Input, PressAndReleaseAreSeparateAndFollowTheLetterbox) {
  Start(R"x(<Probe/><button anchor="top-right" pivot="top-right" size="100 100"
                           press="Probe::Say(press)" release="Probe::Say(release)" tap="Probe::Say(tap)"/>)x");
  runtime->Resize({640, 600});  // the game fills rows 120 to 480
  // At half scale the button covers columns 590 to 640 and rows 120 to 170. The release at row 100
  // is in the bar above the game, so it counts as a release but not as a tap.
  runtime->Press({620, 130});
  Step();
  EXPECT_EQ(Heard(), "first press");
  runtime->Release({620, 100});
  Step();
  EXPECT_EQ(Heard(), "first release");
  Tap({639, 359});
  EXPECT_EQ(Heard(), "first press, first release, first tap");
}

TEST_F(Input, OnlyTheFingerFiresTogglesAndSliders) {
  Start(
      R"x(<Probe/><toggle name="toggle" size="50 50" whenOn="#tick" tap="Probe::Say(toggled)"><node name="tick"/></toggle>
            <slider name="slider" size="200 20" pos="0 100" change="Probe::Say(slid)"/>)x");
  // Values set by code change what is shown but call no handler; only the two taps below are
  // heard.
  Get<Toggle>("toggle").SetOn(true);
  Get<Slider>("slider").SetValue(1);
  EXPECT_TRUE(At("tick").activeSelf());
  Tap({});
  // The slider runs from -100 to 100, so -50 is a quarter of the way.
  Tap({-50, 100});
  EXPECT_EQ(Heard(), "first toggled, first slid");
  EXPECT_FALSE(At("tick").activeSelf());
  EXPECT_NEAR(Get<Slider>("slider").value(), 0.25, 1e-4);
}

TEST_F(Input, ADragScrollsInsteadOfTappingAndTheViewCropsItsButtons) {
  Start(R"x(<Probe/><scroll name="view" size="200 100">
              <row><repeat count="6"><button size="100 100" tap="Probe::Say({i})"/></repeat></row>
            </scroll>)x");
  // This button lies in the row but outside the view, which ends at 100.
  Tap({150, 0});
  // The row is 600 wide in a view of 200, leaving 400 to scroll; a drag of 100 gives 0.25. The
  // finger rests before it lifts, and the button under it gets no tap.
  runtime->Press(InWindow({50, 0}));
  runtime->Move(InWindow({-50, 0}));
  Step(20);
  runtime->Release(InWindow({-50, 0}));
  Step(20);
  EXPECT_EQ(Heard(), "");
  EXPECT_NEAR(Get<ScrollView>("view").Normalized(), 0.25, 1e-3);

  runtime->Wheel(InWindow({}), -20);
  Step(100);
  // At the far end buttons 4 and 5 are in view, and 5 is the right one.
  Tap({50, 0});
  EXPECT_EQ(Heard(), "first 5");
}

TEST_F(Input, AFieldEditsWholeCharacters) {
  Start(R"x(<Probe/><field name="field" size="200 50" limit="3" done="Probe::Say(done)"/>)x");
  // Typed before the field has been tapped, this goes nowhere.
  runtime->Type("lost");
  Tap({});
  // The limit of 3 counts characters, not bytes, so the fourth is refused. The backspace then
  // removes one whole character, "!" takes its place, and the line break ends the editing.
  runtime->Type("é寿司ю");
  runtime->Type("\b!\n");
  Step();
  EXPECT_EQ(Get<Text>("field").text(), "é寿!");
  EXPECT_EQ(Heard(), "first done");
}

}  // namespace
}  // namespace engine
