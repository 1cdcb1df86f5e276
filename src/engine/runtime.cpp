/*
 * Drives one run of the game in fixed steps. The constructor builds the World and publishes it
 * through a global pointer, which is how the engine's free functions reach it. Input calls only
 * queue events, and Step delivers them once it has advanced the clocks. While paused, Step does
 * nothing and new events are dropped.
 */
#include "engine/runtime.h"

#include "engine/draw/canvas.h"
#include "engine/internal/world.h"
#include "engine/per_run.h"

namespace engine {
namespace {

// Set only while a Runtime lives, so world() must not be called before or after.
World* current_world = nullptr;
int run_number = 0;

}  // namespace

World& world() { return *current_world; }

int RunNumber() { return run_number; }

Runtime::Runtime(const Options& options)
    : world_(std::make_unique<World>(options.assets, options.sounds, options.audible)) {
  current_world = world_.get();
  // Makes each PerRun value start afresh when next used.
  ++run_number;
  world_->library.ReadAll();
}

Runtime::~Runtime() {
  // The stage is cleared while world() still works, since code that this runs may call it.
  world_->stage.Clear();
  world_.reset();
  current_world = nullptr;
}

void Runtime::Declare(std::string_view xml) {
  if (std::optional<Element> root = ParseXml(xml, "declared")) world_->library.Add(std::move(*root));
}

void Runtime::Start(std::string_view scene) {
  if (!world_->library.Named("scene", scene)) ReportProblem({}, fmt::format("there is no scene named \"{}\"", scene));
  // Problems from reading or declaring assets also stop the start, not just a missing scene.
  if (HasProblems()) return;
  world_->stage.RequestScene(scene);
  world_->stage.EndStep();
}

void Runtime::Step() {
  if (paused_) return;
  Time& time = world_->time;
  ++time.frame;
  // Holding or scaling slows game time only: at scale 0.5 it gains half a step while real time
  // gains a whole one.
  time.game_step = time.held ? 0 : kStepSeconds * time.scale;
  time.game += time.game_step;
  time.real += kStepSeconds;

  world_->input.Deliver();
  world_->stage.Update();
  world_->scheduler.Step();
  world_->stage.EndStep();
}

const Frame& Runtime::Draw() {
  frame_.size = world_->screen;
  Canvas::Draw(world_->stage.root(), frame_);
  return frame_;
}

// At least one pixel each way keeps the mapping in OnCanvas from dividing by a zero size.
void Runtime::Resize(Vec2 pixels) { world_->screen = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)}; }

void Runtime::Pause() {
  // A repeated call returns here, so each pause is sent out once.
  if (std::exchange(paused_, true)) return;
  world_->input.Cancel();
  world_->mixer.Suspend(true);
  world_->stage.SendPause(true);
}

void Runtime::Resume(double seconds_paused) {
  if (!std::exchange(paused_, false)) return;
  // Real time catches up with the pause, while game time does not. A negative duration counts as
  // 0.
  world_->time.real += std::max(seconds_paused, 0.0);
  world_->mixer.Suspend(false);
  world_->stage.SendPause(false);
}

void Runtime::Quit() { world_->stage.SendQuit(); }

bool Runtime::quitRequested() const { return world_->quit_requested; }

Vec2 Runtime::OnCanvas(Vec2 at) const { return CanvasToWindow(world_->screen).Inverse()(at); }

void Runtime::Queue(std::function<void()> event) {
  if (!paused_) world_->input.Queue(std::move(event));
}

void Runtime::Press(Vec2 at) {
  // The point is converted now, with the current screen size, so a Resize before delivery cannot
  // shift it.
  Queue([point = OnCanvas(at)] { world().input.Press(point); });
}

void Runtime::Move(Vec2 at) {
  Queue([point = OnCanvas(at)] { world().input.Move(point); });
}

void Runtime::Release(Vec2 at) {
  Queue([point = OnCanvas(at)] { world().input.Release(point); });
}

void Runtime::Wheel(Vec2 at, float notches) {
  Queue([point = OnCanvas(at), notches] { world().input.Wheel(point, notches); });
}

void Runtime::Type(std::string text) {
  Queue([text = std::move(text)] { world().input.Type(text); });
}

void Runtime::Back() {
  Queue([] { world().stage.SendBackKey(); });
}

bool Runtime::typing() const { return world_->input.typing(); }

}  // namespace engine
