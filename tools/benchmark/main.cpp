// How fast the engine steps and draws a busy scene. Run it under xvfb-run to include the frames in a real window.

#include <benchmark/benchmark.h>

#include "app/folders.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/window.h"

namespace {

// Each mover and its 39 limbs make 40 nodes, and 50 movers make the 2000 of the first benchmark's
// name. The clip's track turns and shifts limb0 alone.
constexpr char kScenes[] = R"(<library>
  <scene name="bench_step">
    <repeat count="50">
      <node name="mover{i}">
        <clip name="sway" default="true" loop="true"><track node="limb0" rotation="0: 0; .5: 9 smooth; 1: 0" y="0: 0; 1: 5"/></clip>
        <repeat count="39"><image name="limb{i}" art="ui/rewards/gem"/></repeat>
      </node>
    </repeat>
  </scene>
  <scene name="bench_draw">
    <image art="maps/w0/tile0"/>
    <repeat count="150">
      <image art="ui/rewards/gem" pos="{i*83%1200-600} {i*47%640-320}">
        <clip name="turn" default="true" loop="true"><track rotation="0: {i}; 4: {i+360}"/></clip>
      </image>
    </repeat>
    <repeat count="20"><text name="label{i}" text="Order {i}" outline="3" pos="{i*55-520} {i*30-300}"/></repeat>
  </scene>
</library>)";

class Busy : public engine::Runtime {
 public:
  explicit Busy(std::string_view scene) : Runtime({{zaffrin::AssetFolder()}, zaffrin::SoundFolder()}) {
    Declare(kScenes);
    Start(scene);
  }
};

// The scene and its tweens are set up before the timed loop, so the result holds only the cost of
// a step.
void Step2000NodesWith50ClipsAnd50Tweens(benchmark::State& state) {
  Busy runtime("bench_step");
  for (engine::Node* mover : engine::SceneRoot().FindAll("mover*")) {
    mover->Get<engine::Animator>()->Animate(1).MoveTo({1, 1}).PingPong();
  }
  for ([[maybe_unused]] auto iteration : state) runtime.Step();
}
BENCHMARK(Step2000NodesWith50ClipsAnd50Tweens)->Unit(benchmark::kMicrosecond);

void Draw150SpritesAnd20Labels(benchmark::State& state) {
  std::string error;
  const auto window = engine::Window::Open("Zaffrin benchmark", engine::kCanvas, false, error);
  // Without a window the benchmark reports the reason and returns before its loop.
  if (!window) return state.SkipWithError(error.c_str());
  Busy runtime("bench_draw");
  // One frame is drawn ahead of the loop, so what only the first one costs stays out of the
  // timing.
  window->Present(runtime.Draw());
  for ([[maybe_unused]] auto iteration : state) {
    window->Pump(runtime, 0);
    runtime.Step();
    // A number that follows the frame count gives this label new text as the loop runs.
    engine::SceneRoot().Find("label0")->Get<engine::Text>()->SetNumber(engine::FrameCount());
    window->Present(runtime.Draw());
  }
  // A rate is divided by the measured time: 300 iterations in 3 seconds show as 100 frames per
  // second.
  state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
// Wall time counts here, because time spent waiting in a frame would not show up as processor
// time.
BENCHMARK(Draw150SpritesAnd20Labels)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
