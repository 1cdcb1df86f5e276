/*
 * Gathers what checks found and turns it into text, a JSON summary and an exit status. Add sums
 * counts and figures but leaves the other report's notes alone.
 */
#include "check/report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace zaffrin {

void Report::ExpectNoProblems() {
  ++checked;
  for (std::string& problem : engine::TakeProblems()) failures.push_back(std::move(problem));
}

void Report::Add(const Report& other) {
  checked += other.checked;
  failures.insert(failures.end(), other.failures.begin(), other.failures.end());
  for (const auto& [name, figure] : other.figures) figures[name] += figure;
}

int Report::Print() const {
  std::set<std::string> printed;
  for (const std::string& failure : failures) {
    // A message repeated by several cases is printed once, and "failed" counts the distinct ones.
    if (printed.insert(failure).second) fmt::print("{}\n", failure);
  }
  nlohmann::ordered_json summary{{"checked", checked}, {"failed", printed.size()}};
  for (const auto& [name, figure] : figures) {
    if (figure == std::round(figure)) {
      summary[name] = std::llround(figure);
    } else {
      // Fractions keep two decimals: 2.346 becomes 2.35.
      summary[name] = std::round(figure * 100) / 100;
    }
  }
  fmt::print("{}\n", summary.dump());
  return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace zaffrin
