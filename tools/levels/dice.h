#pragma once

#include <numeric>
#include <random>
#include <string_view>
#include <vector>

namespace zaffrin {

/// Chance that depends on a name alone, so that changing one level changes no other.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seeds(name.begin(), name.end());
    engine_.seed(seeds);
  }

  int Below(int top) { return engine_() % top; }
  bool Chance(int percent) { return Below(100) < percent; }
  /// An index, as likely as its weight. Some weight must be above 0.
  int Pick(const std::vector<int>& weights) {
    int index = 0;
    for (int roll = Below(std::reduce(weights.begin(), weights.end())); roll >= weights[index];)
      roll -= weights[index++];
    return index;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace zaffrin
