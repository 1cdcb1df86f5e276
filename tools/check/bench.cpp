// zaffrin-check bench: how long the game's steps and frames take in the busiest places, measured while the bot plays.
// It reports figures and fails nothing but a place that cannot be reached: speed is never asserted.

#include <algorithm>
#include <numeric>

#include "bot/rehearsal.h"
#include "check/check.h"
#include "check/parallel.h"
#include "core/tables/base_data_all.h"
#include "driver/navigation.h"
#include "engine/scene.h"

namespace zaffrin {
namespace {

/// The last level of a restaurant, at its last tier: the most stations open and the most customers.
struct BusyLevel {
  int world = 0;
  std::string folder;
  std::string scene;
  int index = 0;
};

std::vector<BusyLevel> BusyLevels(std::optional<int> only_world) {
  std::vector<BusyLevel> levels;
  for (int index = 0; index < std::ssize(Tables().listBaseDataWorldMap); ++index) {
    const DataBaseWorldMap& world = Tables().listBaseDataWorldMap[index];
    if (only_world.value_or(index) != index) continue;
    for (const LimitLevel& stage : world.structMap) {
      const std::string scene = world.LevelScene(stage.indexScenes);
      if (!engine::HasScene(scene)) continue;  // a restaurant still to be built
      if (levels.empty() || levels.back().scene != scene) levels.push_back({index, world.listBaseMap.name(), scene});
      levels.back().index = stage.maxLevel;
    }
  }
  return levels;
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto at = values.begin() + (values.size() - 1) * 99 / 100;
  std::ranges::nth_element(values, at);
  return *at;
}

constexpr int kLoadSteps = 3;

/// The bot plays the level twice: once with steps alone measured, once with each step's draw list as well.
void MeasureLevel(Report& report, const BusyLevel& busy) {
  const std::string name = fmt::format("{}/{}-{}", busy.folder, busy.index + 1, kTiers);
  Rehearsal rehearsal;
  const Outcome launched = rehearsal.Launch(busy.world);
  const std::optional<RestaurantSurvey> restaurant = launched ? RestaurantSurvey::Of(busy.scene) : std::nullopt;
  const BaseMap& level = Tables().Levels(busy.folder)[busy.index].baseMap[kTiers - 1];
  report.Expect(restaurant && level.exists(), "{} cannot be played. {}", name, launched.error);
  if (!restaurant || !level.exists()) return;

  Driver::StepTimes steps;
  Driver::StepTimes frames{.draw = true};
  for (Driver::StepTimes* times : {&steps, &frames}) {
    rehearsal.driver().Measure(times);
    const Playthrough played = rehearsal.Play(*restaurant, level, kTiers - 1, /*seed=*/1);
    rehearsal.driver().Measure(nullptr);
    report.Expect(played.error.empty(), "{}: {}", name, played.error);
    // The first steps load the scene, which is another figure.
    times->seconds.erase(times->seconds.begin(),
                         times->seconds.begin() + std::min<int>(kLoadSteps, times->seconds.size()));
  }
  const double step_us = Mean(steps.seconds) * 1e6;
  const double frame_ms = Percentile99(frames.seconds) * 1e3;
  fmt::print("{:<18} {:>6} steps  step {:6.1f} us  frame p99 {:5.2f} ms\n", name, steps.seconds.size(), step_us,
             frame_ms);
  report.figures["step_us"] = step_us;
  report.figures["frame_ms_p99"] = frame_ms;
}

/// Ten seconds of a world's map at its fullest: every level but the last open, with nothing over it.
void MeasureMap(Report& report, int world) {
  Driver driver;
  const int levels = std::ssize(Tables().listBaseDataWorldMap[world].listBaseMap) - 1;
  Outcome reached = driver.Launch({.progress = fmt::format("{}:{}", world, levels)});
  if (reached) reached = ReachMap(driver);
  report.Expect(static_cast<bool>(reached), "the map of world {} cannot be reached. {}", world, reached.error);
  if (!reached) return;
  Driver::StepTimes frames{.draw = true};
  driver.Measure(&frames);
  driver.Wait(10);
  driver.Measure(nullptr);
  const double frame_ms = Percentile99(frames.seconds) * 1e3;
  fmt::print("{:<18} {:>6} steps                   frame p99 {:5.2f} ms\n", driver.Look().scene, frames.seconds.size(),
             frame_ms);
  report.figures["map_frame_ms_p99"] = frame_ms;
}

void CheckBench(const CheckOptions& options, Report& report) {
  std::vector<BusyLevel> levels;
  std::vector<int> worlds;
  WithTables([&] {
    levels = BusyLevels(options.world);
    for (int world = 0; world < std::ssize(Tables().listBaseDataWorldMap); ++world) {
      if (options.world.value_or(world) == world) worlds.push_back(world);
    }
  });
  std::erase_if(levels, [&](const BusyLevel& busy) { return !options.Wants(busy.scene); });
  // One case, so that no two measurements share the machine.
  const std::vector<Report> found = RunCases({{"bench", [&](Report& measured) {
                                                 std::map<std::string, double> worst;
                                                 const auto keep_worst = [&](Report& one) {
                                                   for (const auto& [figure, value] : one.figures)
                                                     worst[figure] = std::max(worst[figure], value);
                                                   one.figures.clear();
                                                   measured.Add(one);
                                                 };
                                                 for (const BusyLevel& busy : levels) {
                                                   Report one;
                                                   MeasureLevel(one, busy);
                                                   keep_worst(one);
                                                 }
                                                 for (int world : worlds) {
                                                   Report one;
                                                   MeasureMap(one, world);
                                                   keep_worst(one);
                                                 }
                                                 measured.figures = worst;
                                               }}});
  for (const Report& measured : found) report.Add(measured);
}

const Check kBench("bench", "How long a step and a frame take in the busiest levels and the fullest maps", CheckBench);

}  // namespace
}  // namespace zaffrin
