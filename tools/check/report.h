#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/log.h"

namespace zaffrin {

/// What a check has found.
struct Report {
  int checked = 0;
  std::vector<std::string> failures;
  std::map<std::string, double> figures;
  /// Whatever else a case has to hand back to its check.
  std::vector<std::string> notes;

  /// Counts one thing checked, and a failure unless it `holds`.
  template <class... Args>
  void Expect(bool holds, fmt::format_string<Args...> failure, const Args&... args) {
    ++checked;
    if (!holds) failures.push_back(fmt::vformat(failure, fmt::make_format_args(args...)));
  }
  /// Counts one thing checked, and a failure for each asset problem reported meanwhile.
  void ExpectNoProblems();
  /// Takes in another report's counts and failures, and adds up the figures.
  void Add(const Report& other);
  /// Prints the failures, then the summary as one line of JSON. Returns the exit status.
  int Print() const;
};

}  // namespace zaffrin
