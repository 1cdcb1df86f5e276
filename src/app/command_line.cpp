/*
 * Turns the process's arguments into a window size or an early exit status, and sends the log and
 * the asset problems to standard error. The size option's callback runs while ParseArguments
 * parses, so the error that it throws is caught there and becomes an exit status like any other
 * parse error.
 */
#include "app/command_line.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>

#include "engine/draw/bitmap.h"
#include "engine/values.h"

namespace zaffrin {

void AddSizeOption(CLI::App& app, engine::Vec2& size, const std::string& help) {
  // The callback keeps a reference to `size`, which must still exist when the arguments are
  // parsed.
  const auto read = [&size](const std::string& text) {
    constexpr int kShortest = 90, kLongest = engine::Bitmap::kLongestSide;
    const std::vector<std::string_view> sides = engine::Split(text, "x");
    int width = 0, height = 0;
    // The count is tested first, so neither side is read from a shorter list. 1280x80 fails
    // because its shorter side is under 90.
    if (sides.size() != 2 || !engine::Parse(sides[0], width) || !engine::Parse(sides[1], height) ||
        std::min(width, height) < kShortest || std::max(width, height) > kLongest) {
      throw CLI::ValidationError("--size",
                                 fmt::format("write it as 1280x720, each from {} to {}", kShortest, kLongest));
    }
    size = {static_cast<float>(width), static_cast<float>(height)};
  };
  app.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

std::optional<int> ParseArguments(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  return {};
}

void StartLog() {
  spdlog::set_default_logger(spdlog::stderr_color_mt("zaffrin"));
  spdlog::set_pattern("%T %^%l%$ %v");
}

bool PrintProblems() {
  const std::vector<std::string> problems = engine::TakeProblems();
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return !problems.empty();
}

}  // namespace zaffrin
