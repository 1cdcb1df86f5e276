/*
 * Steps a game by hand and feeds it a player's input. Launch settles the options and the clock;
 * Start, which Restart shares, builds the game, prepares the player and the store, and only then
 * sets it going. Locate turns a named target into a pixel for the runtime, and Step then runs the
 * game on. A step can end the game and reset `game_`, so code that goes on using it after a step
 * must test it again.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "core/popups/popup_stack.h"
#include "driver/prepared_player.h"
#include "engine/engine.h"
#include "engine/inspect.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

using engine::Vec2;

constexpr int kDragSteps = 12;

std::vector<std::string_view> HandlersOf(const engine::Control& control) {
  std::vector<std::string_view> labels;
  for (const engine::Handler* handler : control.Handlers()) {
    for (const engine::Handler::Call& call : handler->calls) labels.push_back(call.label);
  }
  return labels;
}

bool IsCalled(const engine::Control& control, std::string_view target) {
  // The slashes in front make the end match whole names only: "Buy" fits "Shop/Buy" but not
  // "Shop/QuickBuy".
  if (target.find("::") == target.npos) return ("/" + control.node().Path()).ends_with(fmt::format("/{}", target));
  const std::vector<std::string_view> handlers = HandlersOf(control);
  return std::ranges::find(handlers, target) != handlers.end();
}

void WriteStore(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, value] : entries) {
    if (int number = 0; engine::Parse(value, number)) {
      platform::Store().SetInt(key, number);
    } else {
      platform::Store().SetString(key, value);
    }
  }
}

}  // namespace

// With no problems the joined text is empty, which makes the Outcome a success.
Outcome TakeAssetProblems() { return {fmt::to_string(fmt::join(engine::TakeProblems(), "\n"))}; }

Outcome Driver::Launch(const DriverOptions& options) {
  // The old game goes first, since a new scratch folder may replace the one it runs on.
  Kill();
  options_ = options;
  if (options_.dataDir.empty()) options_.dataDir = scratch_.emplace().path();
  const std::optional<platform::UtcTime> now = platform::ParseUtc(options.now);
  if (!now) return {fmt::format("\"{}\" is not a time such as 2031-03-04T15:20:07Z", options.now)};
  start_time_ = *now;
  return Start();
}

Outcome Driver::Start() {
  Outcome outcome;
  // The seed goes up with each start: from 1, the launch gets 1 and the first restart 2.
  game_ = Game::Create({.platform = {.dataDir = options_.dataDir,
                                     .settings = options_.settings,
                                     .simulatedStart = start_time_,
                                     .seed = options_.seed++,
                                     .locale = options_.locale},
                        .screen = options_.size,
                        .extraAssets = options_.extraAssets},
                       outcome.error);
  if (!game_) return outcome;
  // The options are emptied as they are used, and so is the store below. A restart then goes on
  // with the data as the game left it.
  if (auto error = PreparePlayer(std::exchange(options_.progress, {}), std::exchange(options_.save, {}))) {
    Kill();
    return {std::move(*error)};
  }
  WriteStore(std::exchange(options_.store, {}));
  game_->Start();
  // Asset problems make the start fail but leave the game running.
  return TakeAssetProblems();
}

Outcome Driver::Restart(double seconds) {
  Quit();
  // Step and Skip keep `start_time_` at the current UTC, so this counts from the moment of
  // quitting; 1.5 seconds add 1500 milliseconds.
  start_time_ += std::chrono::milliseconds(std::llround(seconds * 1000));
  return Start();
}

void Driver::Quit() {
  if (!game_) return;
  game_->Quit();
  Kill();
}

void Driver::Step() {
  if (!game_) return;
  Skip(engine::kStepSeconds);
  // Read before the step, to tell afterwards whether the scene changed.
  const std::string scene = times_ ? engine::SceneName() : std::string();
  const auto began = std::chrono::steady_clock::now();
  game_->Step();
  if (times_) {
    if (times_->draw) game_->runtime().Draw();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    times_->seconds.push_back(seconds);
    if (engine::SceneName() != scene) times_->loads.emplace_back(engine::SceneName(), seconds);
  }
  // Comes last because quitting destroys the game that the lines above use.
  if (game_->runtime().quitRequested()) Quit();
}

void Driver::Skip(double seconds) {
  platform::AdvanceClock(seconds);
  start_time_ = platform::UtcNow();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double limit) {
  // `done` is tested before each step and once after the last, so a condition that already holds
  // costs no step. If the game quits on the way, the result is false and `done` is not called
  // again.
  for (long steps = std::lround(limit * engine::kStepsPerSecond); game_ && steps > 0; --steps) {
    if (done()) return true;
    // While a request is out, a simulated second takes a real one, unless the answer comes first.
    if (game_->platform().Busy()) std::this_thread::sleep_for(std::chrono::duration<double>(engine::kStepSeconds));
    Step();
  }
  return game_ && done();
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

Outcome Driver::Locate(std::string_view target, Vec2& pixel) const {
  if (!game_) return {"the game has quit"};
  if (game_->runtime().paused()) return {"the game is paused"};
  // Two numbers are taken as the pixel itself, whatever lies there.
  if (engine::Parse(target, pixel)) return {};
  std::string_view fault = "there is no such target";
  // Several controls can fit one target. The search passes over those that cannot be tapped and
  // ends at the first that can.
  for (const engine::Control* control : engine::StageRoot().GetAllInChildren<engine::Control>()) {
    if (!IsCalled(*control, target)) continue;
    if (!control->activeInScene()) {
      // Being hidden is the weakest reason: it replaces "there is no such target" but not a reason
      // found on a control that is active.
      if (fault.starts_with("there")) fault = "it is hidden";
    } else if (const std::optional<Vec2> point = engine::PointOn(*control)) {
      pixel = *point;
      return {};
    } else {
      fault = control->interactable() ? "it is covered, closing or off the screen" : "it is disabled";
    }
  }
  return {fmt::format("cannot tap {}: {}", target, fault)};
}

bool Driver::CanTap(std::string_view target) const {
  Vec2 pixel;
  return static_cast<bool>(Locate(target, pixel));
}

Outcome Driver::Tap(std::string_view target) {
  Vec2 pixel;
  const Outcome found = Locate(target, pixel);
  if (found) TapAt(pixel);
  return found;
}

Outcome Driver::Tap(const engine::Control& control) {
  const std::optional<Vec2> pixel = engine::PointOn(control);
  if (!pixel) return {fmt::format("cannot tap {}", control.node().Path())};
  TapAt(*pixel);
  return {};
}

void Driver::TapAt(Vec2 pixel) {
  // Press and release reach the runtime with no step between them, so a tap takes one step in all.
  game_->runtime().Press(finger_ = pixel);
  Release();
}

Outcome Driver::Press(std::string_view target) {
  // The place stays in `finger_`, where a later Release lifts the finger.
  const Outcome found = Locate(target, finger_);
  if (!found) return found;
  game_->runtime().Press(finger_);
  Step();
  return {};
}

void Driver::Release() {
  game_->runtime().Release(finger_);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  game_->runtime().Press(from);
  // The finger comes to rest before it lifts, so that nothing is flung.
  for (int step = 1; game_ && step <= 2 * kDragSteps; ++step) {
    // There are 24 moves: the 6th is halfway, the 12th arrives and the rest stay there. With the
    // release, a drag takes 25 steps.
    game_->runtime().Move(finger_ = Mix(from, to, std::min(1.f, static_cast<float>(step) / kDragSteps)));
    Step();
  }
  if (game_) Release();
}

void Driver::Type(std::string text) {
  game_->runtime().Type(std::move(text));
  Step();
}

void Driver::Back() {
  game_->runtime().Back();
  Step();
}

Screen Driver::Look() const {
  Screen screen{engine::SceneName(), engine::TimeScale()};
  if (PopupStack::instance) screen.popups = PopupStack::instance->Names();
  for (const engine::Text* text : engine::ShownTexts())
    screen.texts.push_back({text->node().Path(), text->text(), text->Fits()});
  for (const engine::Target& target : engine::ShownControls()) {
    if (!target.point) continue;
    // The joined calls are for reading. As a target, IsCalled matches one call at a time, not the
    // whole list.
    screen.targets.push_back(
        {target.control->node().Path(), fmt::to_string(fmt::join(HandlersOf(*target.control), "; ")), *target.point});
  }
  return screen;
}

Outcome Driver::Shot(const std::filesystem::path& file) {
  engine::Bitmap picture = engine::Paint(game_->runtime().Draw());
  return {engine::WritePng(picture, file.c_str()) ? "" : fmt::format("cannot write {}", file.string())};
}

}  // namespace zaffrin
