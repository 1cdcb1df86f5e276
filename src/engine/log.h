#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A line of an asset file.
struct Source {
  std::string_view file;
  int line = 0;
};

/// A debug line is for following the game closely; the log, which starts at the info level, leaves it out.
enum class Severity { kDebug, kInfo, kError };
void WriteLog(Severity severity, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(Severity::kDebug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Log(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(Severity::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(Severity::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports a fault in the game's own assets. The game, the driver and the tests all stop at one, so this is never for
/// input from outside, such as a save or a server's answer.
void ReportProblem(Source where, std::string_view what);
/// The problems reported since the last call, each as "file:line: what".
std::vector<std::string> TakeProblems();
bool HasProblems();

}  // namespace engine
