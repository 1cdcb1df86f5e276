/*
 * Runs the game from the command line to the exit status. Arguments are settled first, then the
 * game is created and its first scene loaded, and only then does a window open and the main loop
 * take over. A failure at any of these stages ends the process with a status of its own and, where
 * there is an error text, one line on standard error.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "engine/inspect.h"
#include "engine/window.h"
#include "version.h"

namespace {

int Fail(const std::string& error) {
  fmt::print(stderr, "zaffrin: {}\n", error);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before anything else, so that the logged time to the first frame includes parsing and
  // loading.
  const double launched = zaffrin::SteadySeconds();
  zaffrin::Game::Options options{
      .platform = {.dataDir = platform::DefaultDataDir(), .settingsFile = platform::DefaultSettingsFile()},
      .audible = true};
  bool fullscreen = false;

  CLI::App app("Cook, top and serve before your customers lose patience.", "zaffrin");
  app.set_version_flag("--version", "Zaffrin " ZAFFRIN_VERSION);
  app.add_option("--data-dir", options.platform.dataDir, "Where the save is kept")->type_name("DIR");
  app.add_option("--settings", options.platform.settingsFile, "The settings file")->type_name("FILE");
  zaffrin::AddSizeOption(app, options.screen, "The window's size");
  app.add_flag("--fullscreen", fullscreen, "Start in full screen; F11 switches");
  app.add_option("link", options.platform.deepLink, "A link to open the game with");
  // A status also comes back for --help and --version, which end here before the log or the game
  // exists.
  if (const std::optional<int> status = zaffrin::ParseArguments(app, argc, argv)) return *status;
  zaffrin::StartLog();

  std::string error;
  std::unique_ptr<engine::Window> window;  // outlives the game, whose textures it holds
  const std::unique_ptr<zaffrin::Game> game = zaffrin::Game::Create(options, error);
  if (!game) return Fail(error);
  game->Start();
  // Problems found while loading the first scene end the run before a window appears.
  if (zaffrin::PrintProblems()) return EXIT_FAILURE;

  window = engine::Window::Open("Zaffrin", options.screen, fullscreen, error);
  if (!window) return Fail(error);
  // The icon is optional: if it cannot be drawn, the game runs without setting one.
  if (auto icon = engine::RasterisePicture({"ui/app/icon"}, options.screen)) window->SetIcon(std::move(*icon));
  return zaffrin::RunInWindow(*game, *window, launched) ? EXIT_SUCCESS : EXIT_FAILURE;
}
