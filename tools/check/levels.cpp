// zaffrin-check levels: the bot wins every tier with the upgrades that its wins have paid for, and an idle player none.

#include "bot/rehearsal.h"
#include "check/check.h"
#include "check/parallel.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {
namespace {

/// The levels of one folder that are played in one scene.
struct LevelRun {
  std::string folder;
  std::string scene;
  // Index into listBaseDataWorldMap, handed to the rehearsal's launch. Event runs keep 0.
  int world = 0;
  // Both ends count from 0, and `last` is itself played.
  int first = 0;
  int last = 0;
  // Event runs set 1, which also files their notes under "events" and turns off the upgrade
  // purchases in PlayRun.
  int tiers = kTiers;
};

std::vector<LevelRun> LevelRuns(std::optional<int> only_world) {
  std::vector<LevelRun> runs;
  for (int index = 0; index < std::ssize(Tables().listBaseDataWorldMap); ++index) {
    const DataBaseWorldMap& world = Tables().listBaseDataWorldMap[index];
    if (only_world.value_or(index) != index) continue;
    for (const LimitLevel& stage : world.structMap) {
      const std::string scene = world.LevelScene(stage.indexScenes);
      // Neighbouring stages with the same scene extend one run, so coins carry over between them.
      // A scene that comes back after another one starts a new run, with no coins.
      if (runs.empty() || runs.back().scene != scene)
        runs.push_back({world.listBaseMap.name(), scene, index, stage.minLevel});
      runs.back().last = stage.maxLevel;
    }
  }
  // Asking for one world leaves out the events.
  if (only_world) return runs;
  for (const std::string& path : engine::ListAssets("levels", ".xml")) {
    const LevelFolder& folder = Tables().Levels(std::filesystem::path(path).stem().string());
    // The first level's preset marks a folder as an event, and its scene stands for the whole
    // folder.
    if (const auto& preset = folder[0].baseMap[0].autoUpgrade) {
      runs.push_back({.folder = folder.name(), .scene = preset->nameRestaurant, .last = folder.size() - 1, .tiers = 1});
    }
  }
  return runs;
}

/// The note of the least real time between two of the bot's taps, in seconds.
constexpr std::string_view kClosestTaps = "closest_taps_s";

// Indices count from 0 and names from 1: level 11, tier 2 of World1 is "World1/12-3".
std::string TierName(const LevelRun& run, int level, int tier) {
  return fmt::format("{}/{}-{}", run.folder, level + 1, tier + 1);
}

// The earliest cause wins: an error hides what stumped the bot, and that hides a broken rule. The
// score is told only when none of these applies.
std::string Story(const Playthrough& played, const BaseMap& level) {
  if (!played.error.empty()) return played.error;
  if (!played.stumpedBy.empty()) return fmt::format("it could not make {}", played.stumpedBy);
  return played.ruleBroken ? "it broke the rule" : fmt::format("it made {} of {}", played.score, level.valueTarget);
}

/// Gives the coins that the bot won. Notes "GROUP PERCENT": how much of the bot's score the goal asks for.
int PlayTier(Report& report, Rehearsal& rehearsal, const RestaurantSurvey& restaurant, const LevelRun& run, int index,
             int tier, std::uint64_t seed) {
  const std::string name = TierName(run, index, tier);
  const BaseMap& level = Tables().Levels(run.folder)[index].baseMap[tier];
  if (!level.exists()) {
    report.Expect(false, "{} is missing", name);
    return 0;
  }
  const Playthrough played = rehearsal.Play(restaurant, level, tier, seed);
  report.Expect(played.won, "{}: the bot lost: {}", name, Story(played, level));
  report.Expect(!rehearsal.Idle(restaurant, level, tier, seed).won, "{}: an idle player won", name);
  ++report.figures["tiers"];
  if (played.taps > 1) report.notes.push_back(fmt::format("{} {}", kClosestTaps, played.closestTaps));
  report.figures["minutes_played"] += played.seconds / 60;
  // A loss pays nothing and leaves no percentage, so the spread covers won tiers only.
  if (!played.won) return 0;
  const std::string group = run.tiers == 1 ? "events" : fmt::format("{}_tier{}", run.folder, tier + 1);
  // A goal of 30 against a score of 40 notes 75; the nearer to 100, the tighter the tier.
  report.notes.push_back(fmt::format("{} {}", group, 100 * level.valueTarget / played.score));
  return played.coins;
}

void PlayRun(Report& report, const LevelRun& run, const CheckOptions& options) {
  Rehearsal rehearsal;
  const Outcome launched = rehearsal.Launch(run.world);
  const std::optional<RestaurantSurvey> restaurant = launched ? RestaurantSurvey::Of(run.scene) : std::nullopt;
  report.Expect(restaurant.has_value(), "{} cannot be played. {}", run.scene, launched.error);
  if (!restaurant) return;

  // The player brings nothing to a restaurant, and wins no tier beyond a level's key.
  int coins = 0;
  // Stays true only while every tier so far was played. Once the filter skips one, the coins no
  // longer show what a player would hold, so price checks stop for the rest of the run.
  bool whole = run.tiers == kTiers;
  for (int index = run.first; index <= run.last; ++index) {
    // Upgrades are bought before the level's tiers are played, so only wins of earlier levels can
    // pay for them.
    for (const UpgradeStep& step : restaurant->steps) {
      if (step.wantedAt != index || !whole) continue;
      report.Expect(coins >= step.price, "{}: {} coins do not pay for {}, at {}", TierName(run, index, 0), coins,
                    step.items.front(), step.price);
      // Stops at 0 so that one shortfall is not carried into the next: 100 coins against a price
      // of 120 leave 0, not -20.
      coins = std::max(coins - step.price, 0);
    }
    bool has_key = false;
    for (int tier = 0; tier < run.tiers; ++tier) {
      const bool wanted = options.Wants(TierName(run, index, tier));
      const int won = wanted ? PlayTier(report, rehearsal, *restaurant, run, index, tier, options.seed) : 0;
      whole &= wanted;
      // Coins are added before the key is noted, so the key's own tier still pays. With the key on
      // tier 2, tiers 1 and 2 pay and tier 3 does not.
      if (!has_key) coins += won;
      has_key |= Tables().Levels(run.folder)[index].baseMap[tier].isKey;
    }
  }
}

void ReportSpread(Report& report, const std::vector<std::string>& notes) {
  // The keys are views into `notes`, which must outlive this map.
  std::map<std::string_view, std::vector<int>> groups;
  for (const std::string& note : notes) {
    const std::vector<std::string_view> words = engine::Split(note);
    engine::Parse(words[1], groups[words[0]].emplace_back());
  }
  fmt::print("{:<16}{:>7}{:>8}{:>6}   goal as a percentage of the bot's score\n", "", "least", "median", "most");
  for (auto& [group, shares] : groups) {
    std::ranges::sort(shares);
    // With an even count this is the upper of the middle two: 60, 70, 80, 90 gives 80.
    const int median = shares[shares.size() / 2];
    fmt::print("{:<16}{:>7}{:>8}{:>6}\n", group, shares.front(), median, shares.back());
    report.figures[fmt::format("{}_percent", group)] = median;
  }
}

void CheckLevels(const CheckOptions& options, Report& report) {
  std::vector<LevelRun> runs;
  WithTables([&] { runs = LevelRuns(options.world); });
  report.ExpectNoProblems();
  std::vector<Case> cases;
  for (const LevelRun& run : runs) {
    // A place numbers the folder's tiers in a row: with three tiers to a level, place 35 is level
    // index 11, tier index 2, named "12-3".
    const auto wanted = [&](int place) { return options.Wants(TierName(run, place / run.tiers, place % run.tiers)); };
    if (std::ranges::none_of(std::views::iota(run.first * run.tiers, (run.last + 1) * run.tiers), wanted)) continue;
    cases.push_back({fmt::format("levels {} --seed {}", run.folder, options.seed),
                     [&](Report& found) { PlayRun(found, run, options); }});
  }
  report.Expect(!cases.empty(), "there is no such level");
  std::vector<std::string> notes;
  std::optional<float> closest;
  for (const Report& found : RunCases(cases)) {
    report.Add(found);
    for (const std::string& note : found.notes) {
      // Tap notes carry seconds, not a percentage, so they are kept from ReportSpread and reduced
      // to the least over all cases.
      if (!note.starts_with(kClosestTaps)) {
        notes.push_back(note);
      } else if (float seconds = 0; engine::Parse(engine::Split(note)[1], seconds)) {
        closest = std::min(closest.value_or(seconds), seconds);
      }
    }
  }
  ReportSpread(report, notes);
  if (closest) report.figures[std::string(kClosestTaps)] = *closest;
}

const Check kLevels("levels", "The bot wins every tier, such as World1/12-3, and an idle player none", CheckLevels);

}  // namespace
}  // namespace zaffrin
