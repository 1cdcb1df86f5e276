/*
 * Runs cases in forked processes and brings their reports back through JSON files in a scratch
 * folder. RunCases forks up to the job limit, RunChild writes a file named by the case's index,
 * and Collect reads it once wait() reports the end. The index also places the report, so results
 * keep the cases' order whichever process ends first.
 */
#include "check/parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "driver/scratch_folder.h"

namespace zaffrin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, checked, failures, figures, notes)

namespace {

/// ZAFFRIN_JOBS lets a check share the machine.
unsigned Jobs() {
  const char* jobs = std::getenv("ZAFFRIN_JOBS");
  // An unset variable means one job per core; a value such as "0" or "abc" gives 1.
  return std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
}

[[noreturn]] void RunChild(const Case& one, const std::filesystem::path& result) {
  Report report;
  one.run(report);
  for (std::string& problem : engine::TakeProblems()) report.failures.push_back(std::move(problem));
  // Invalid UTF-8 in a message is replaced, where the default handler would throw and lose the
  // report.
  std::ofstream(result) << nlohmann::json(report).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // _exit does not flush stdio, so this must come before it.
  std::fflush(nullptr);
  _exit(EXIT_SUCCESS);
}

Report Collect(const Case& one, int status, const std::filesystem::path& result) {
  Report report;
  // With exceptions off, a missing or cut-off file parses to a discarded value, which is no
  // object.
  const auto written = nlohmann::json::parse(std::ifstream(result), nullptr, false);
  if (status == 0 && written.is_object()) {
    report = written.get<Report>();
  } else {
    report.Expect(false, "stopped: {}", WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it ended with an error");
  }
  if (one.repeat.empty()) return report;
  for (std::string& failure : report.failures) failure += fmt::format("  [zaffrin-check {}]", one.repeat);
  return report;
}

}  // namespace

std::vector<Report> RunCases(const std::vector<Case>& cases) {
  const ScratchFolder results;
  const auto result = [&](std::size_t index) { return results.path() / std::to_string(index); };
  std::vector<Report> reports(cases.size());
  std::map<pid_t, std::size_t> running;
  for (std::size_t started = 0; started < cases.size() || !running.empty();) {
    if (started < cases.size() && running.size() < Jobs()) {
      // Output still buffered at the fork would be printed by the child as well.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) RunChild(cases[started], result(started));
      if (child < 0) reports[started].Expect(false, "cannot start a process: {}", std::strerror(errno));
      if (child > 0) running[child] = started;
      ++started;
      continue;
    }
    int status = 0;
    if (const auto ended = running.extract(wait(&status))) {
      reports[ended.mapped()] = Collect(cases[ended.mapped()], status, result(ended.mapped()));
    }
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {}\r", started - running.size(), cases.size());
  }
  return reports;
}

}  // namespace zaffrin
