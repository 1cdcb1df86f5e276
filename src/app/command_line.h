#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

namespace CLI {
class App;
}

namespace zaffrin {

// What the game's and the tools' command lines share.

/// Adds "--size 1280x720".
void AddSizeOption(CLI::App& app, engine::Vec2& size, const std::string& help);
/// The exit status, if the arguments were wrong or only asked for help.
std::optional<int> ParseArguments(CLI::App& app, int argc, char** argv);
/// Sends the log to standard error.
void StartLog();
/// Prints each asset problem on a line of its own; false when there was none.
bool PrintProblems();

}  // namespace zaffrin
