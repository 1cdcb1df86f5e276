// zaffrin-check bench: how long the game's steps and frames take in the busiest places, measured while the bot plays.
// It reports figures and fails nothing but a place that cannot be reached: speed is never asserted.

#include <algorithm>
#include <numeric>
#include <set>

#include "app/memory.h"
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

/// The slowest step that changed the scene: its building and its first frame, with the pictures drawn for it.
void KeepSlowestLoad(Report& report, const Driver::StepTimes& times) {
  for (const auto& [scene, seconds] : times.loads) {
    double& slowest = report.figures["scene_load_ms"];
    if (seconds * 1e3 <= slowest) continue;
    slowest = seconds * 1e3;
    fmt::print("{:<18} loaded in {:.1f} ms\n", scene, slowest);
  }
}

/// The bot plays the level twice: once with each step's draw list measured, the first time the restaurant is drawn,
/// and once with steps alone.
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
  for (Driver::StepTimes* times : {&frames, &steps}) {
    rehearsal.driver().Measure(times);
    const Playthrough played = rehearsal.Play(*restaurant, level, kTiers - 1, /*seed=*/1);
    rehearsal.driver().Measure(nullptr);
    report.Expect(played.error.empty(), "{}: {}", name, played.error);
    // The first steps load the scene, which is another figure.
    times->seconds.erase(times->seconds.begin(),
                         times->seconds.begin() + std::min<int>(kLoadSteps, times->seconds.size()));
  }
  KeepSlowestLoad(report, frames);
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
  Driver::StepTimes loads{.draw = true};
  Outcome reached = driver.Launch({.progress = fmt::format("{}:{}", world, levels)});
  driver.Measure(&loads);
  if (reached) reached = ReachMap(driver);
  driver.Measure(nullptr);
  KeepSlowestLoad(report, loads);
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

constexpr int kSceneChanges = 200;

/// Resident memory over 200 scene changes, once every restaurant and map has been shown: the bot plays a level of each
/// restaurant in turn and goes back to the map, world after world.
void MeasureGrowth(Report& report, const std::vector<BusyLevel>& levels) {
  Rehearsal rehearsal;
  std::size_t warm = 0;
  int changes = 0;
  const auto round = [&](int world, int plays) {
    const Outcome launched = rehearsal.Launch(world);
    report.Expect(static_cast<bool>(launched), "world {} cannot be played. {}", world, launched.error);
    if (!launched) return false;
    std::vector<const BusyLevel*> here;
    for (const BusyLevel& busy : levels) {
      if (busy.world == world) here.push_back(&busy);
    }
    for (int play = 0; play < plays && !here.empty(); ++play) {
      const BusyLevel& busy = *here[play % here.size()];
      const std::optional<RestaurantSurvey> restaurant = RestaurantSurvey::Of(busy.scene);
      if (!restaurant) return false;
      Driver::StepTimes times;
      rehearsal.driver().Measure(&times);
      rehearsal.Play(*restaurant, Tables().Levels(busy.folder)[busy.index].baseMap[0], 0, play);
      const Outcome back = ReachMap(rehearsal.driver());
      rehearsal.driver().Measure(nullptr);
      report.Expect(static_cast<bool>(back), "{}: the map cannot be reached again. {}", busy.scene, back.error);
      if (!back) return false;
      changes += std::ssize(times.loads);
    }
    return true;
  };
  std::set<int> worlds;
  for (const BusyLevel& busy : levels) worlds.insert(busy.world);
  for (int world : worlds) {
    if (!round(world, 3)) return;
  }
  warm = ResidentBytes();
  changes = 0;
  while (changes < kSceneChanges) {
    for (int world : worlds) {
      if (!round(world, 10)) return;
    }
  }
  const double growth = warm ? 100.0 * (static_cast<double>(ResidentBytes()) - warm) / warm : 0;
  fmt::print("{} scene changes: resident {:.1f} MiB once warm, {:.1f} MiB after; growth {:.2f} %\n", changes,
             warm / 1048576.0, ResidentBytes() / 1048576.0, growth);
  report.figures["growth_percent"] = growth;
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
                                                 Report growth;
                                                 MeasureGrowth(growth, levels);
                                                 const double grown = growth.figures["growth_percent"];
                                                 keep_worst(growth);
                                                 worst["growth_percent"] = grown;
                                                 measured.figures = worst;
                                               }}});
  for (const Report& measured : found) report.Add(measured);
}

const Check kBench("bench",
                   "How long a step, a frame and a scene change take in the busiest levels and the fullest maps, and "
                   "whether memory grows",
                   CheckBench);

}  // namespace
}  // namespace zaffrin
