/*
 * Builds the platform first and the engine's runtime on top of it, then passes each stage of a run
 * on to them. Pausing and quitting also flush the store, so progress reaches it before the game
 * may be ended.
 */
#include "app/game.h"

#include "app/folders.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

engine::Runtime::Options RuntimeOptions(const Game::Options& options) {
  engine::Runtime::Options runtime{options.extraAssets, SoundFolder(), options.audible};
  runtime.assets.push_back(AssetFolder());
  return runtime;
}

}  // namespace

std::unique_ptr<Game> Game::Create(const Options& options, std::string& error) {
  std::unique_ptr<platform::Platform> platform = platform::Platform::Create(options.platform, error);
  return platform ? std::make_unique<Game>(std::move(platform), options) : nullptr;
}

Game::Game(std::unique_ptr<platform::Platform> platform, const Options& options)
    : platform_(std::move(platform)), runtime_(RuntimeOptions(options)) {
  runtime_.Resize(options.screen);
}

void Game::Start() { runtime_.Start("splash"); }

void Game::Step() {
  platform_->Poll();
  runtime_.Step();
}

void Game::Pause() {
  // The window's loop calls this again and again while the game is away. Without the early return
  // `paused_at_` would move on each time, and Resume would report too short an absence.
  if (runtime_.paused()) return;
  paused_at_ = platform::UtcNow();
  runtime_.Pause();
  platform::Store().Flush();
}

void Game::Resume() { runtime_.Resume(std::chrono::duration<double>(platform::UtcNow() - paused_at_).count()); }

void Game::Quit() {
  runtime_.Quit();
  platform::Store().Flush();
}

}  // namespace zaffrin
