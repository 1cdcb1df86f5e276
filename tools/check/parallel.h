#pragma once

#include <functional>
#include <string>
#include <vector>

#include "check/report.h"

namespace zaffrin {

/// One independent piece of a check.
struct Case {
  /// The arguments of zaffrin-check that repeat it, such as "levels World1/12-3 --seed 1"; empty for none.
  std::string repeat;
  std::function<void(Report&)> run;
};

/// Runs each case in a process of its own, as many at once as there are cores, and returns their reports in order.
/// A case that crashes has failed. Each failure ends with the command that repeats it.
///
/// The caller must not have drawn or measured any text, or have a game running: neither survives a fork.
std::vector<Report> RunCases(const std::vector<Case>& cases);

}  // namespace zaffrin
