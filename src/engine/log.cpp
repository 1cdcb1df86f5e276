/*
 * Passes log lines to spdlog, and separately gathers asset problems in one process-wide list until
 * TakeProblems empties it.
 */
#include "engine/log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<std::string> problems;

}  // namespace

void WriteLog(Severity severity, std::string_view line) {
  // Indexed by Severity, so the order must match the enum's.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::err};
  spdlog::log(kLevels[static_cast<int>(severity)], line);
}

void ReportProblem(Source where, std::string_view what) {
  std::string problem = where.file.empty() ? std::string(what) : fmt::format("{}:{}: {}", where.file, where.line, what);
  // A fault met again and again is listed once until the list is taken.
  if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
}

std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

bool HasProblems() { return !problems.empty(); }

}  // namespace engine
