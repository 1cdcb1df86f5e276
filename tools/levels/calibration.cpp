/*
 * Finds by trial how easy a tier must be for the bot to win it with patience left. Each attempt
 * drafts the tier, plays it through Trial, and changes one thing according to what went wrong: the
 * rule, the wait, the relief or the goal. Wait and relief only grow, and a dropped rule or combo
 * goal does not come back, so attempts move towards easier levels. Install overwrites the game's
 * shared tables, so a folder's own levels must be copied before the first trial.
 */
#include "levels/calibration.h"

#include <fmt/ranges.h>

#include "core/tables/base_data_all.h"
#include "levels/draft.h"
#include "levels/level_text.h"

namespace zaffrin {
namespace {

// By hardness: the goal's share of the bot's score, and the least patience that the bot may leave a customer with.
constexpr float kGoalShares[kTiers] = {0.56f, 0.71f, 0.85f};
constexpr float kPatienceMargins[kTiers] = {0.5f, 0.42f, 0.34f};
constexpr float kGentleShare = 0.85f;
/// For combos the bot keeps customers waiting on purpose, and its score is more a matter of luck.
constexpr float kComboMargin = 0.2f;
constexpr float kComboShare = 0.9f;
constexpr int kFewestComboRuns = 3;

constexpr float kLongestWait = 48;
constexpr int kLongestLevelSeconds = 170;
constexpr int kMostAttempts = 24;
constexpr int kSeeds = 3;

// A margin is a share of a customer's patience, and hardness must be an index below kTiers.
float MarginFor(const Outline& outline) {
  // A lesson's customers may come with their patience all but spent.
  if (outline.lesson != BaseMap::TutorialName::None) return 0;
  return outline.goal == TypeLevelTarget::combo ? kComboMargin : kPatienceMargins[outline.hardness];
}

/// Puts a tier in place of its folder's levels, for this run of the game.
const BaseMap& Install(const std::string& folder, const std::vector<std::string>& lines, const Outline& outline) {
  // The draft goes through the text of a level file, so the bot plays what the lines say and not
  // the struct they came from.
  const auto root = engine::ParseXml(fmt::format("<levels>{}</levels>", fmt::join(lines, "")), "a draft");
  auto& levels = const_cast<LevelFolder&>(Tables().Levels(folder));
  levels = LevelFolder(folder, *root);
  // The reference points into the installed folder, so it holds only until the next Install.
  return levels[outline.index].baseMap[outline.tier];
}

}  // namespace

std::vector<std::string> Calibration::Lines(const BaseMap& level, const Outline& outline) const {
  const std::string tier = TierLine(level, outline.tier, folder_.IsEvent());
  if (!folder_.IsEvent()) return {tier};
  return {PresetLine(level, restaurant_, outline.asAt), tier};
}

// Returns one whole play: the first that is lost or falls below the margin, or else the one with
// the lowest score. Its coins and seconds belong to that same play.
Playthrough Calibration::Trial(const BaseMap& level, const Outline& outline, float margin) {
  const BaseMap& installed = Install(folder_.name, Lines(level, outline), outline);
  Playthrough worst;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Playthrough played = rehearsal_.Play(restaurant_, installed, outline.tier, seed);
    if (!played.won || played.leastPatience < margin) return played;
    if (seed == 1 || played.score < worst.score) worst = played;
  }
  return worst;
}

// In a gentle level without combos, a score of 333 at hardness 0 gives 186.48, then 158.5, and
// rounds down to 155. The goal is at least 1, even for a score of 0.
int Calibration::GoalFor(int score, const Outline& outline) const {
  float goal = score * kGoalShares[outline.hardness];
  if (outline.index < folder_.gentle) goal *= kGentleShare;
  if (outline.goal == TypeLevelTarget::combo) goal *= kComboShare;
  const int unit = goal >= 400 ? 10 : goal >= 60 ? 5 : 1;
  return std::max(static_cast<int>(goal) / unit * unit, 1);
}

CalibratedTier Calibration::Calibrate(Outline outline) {
  int relief = 0;
  float wait = 0;
  Playthrough played;
  for (int attempt = 0; attempt < kMostAttempts && played.error.empty(); ++attempt) {
    BaseMap level = DraftTier(folder_, curve_, restaurant_, outline, relief);
    // Every attempt drafts afresh with the curve's wait, so the longest wait so far is carried
    // over here.
    wait = level.timeWait = std::max(wait, level.timeWait);
    const float margin = MarginFor(outline);
    played = Trial(level, outline, margin);
    // The rule is only blamed if no customer ran out of patience; otherwise the pace is eased
    // first.
    if (played.ruleBroken && played.leastPatience > 0) {
      outline.rule = TypeLevel2::none;
    } else if (played.leastPatience < margin && wait < kLongestWait) {
      // Scales the wait so that the time the bot used fits within the margin, plus 2 seconds. A
      // wait of 20 with 0.33 left and a margin of 0.5 gives 26.8, so 27 and then 29.
      wait = std::min(std::ceil(wait * (1 - played.leastPatience) / (1 - margin)) + 2, kLongestWait);
    } else if (played.leastPatience < margin || played.seconds > kLongestLevelSeconds) {
      // Relief starts once the wait is at its limit, or when a level with patience to spare runs
      // too long.
      ++relief;
    } else if (outline.goal == TypeLevelTarget::combo && played.score < kFewestComboRuns * level.combo.front()) {
      // With a first combo prize of 10, a score below 30 turns the goal into gold.
      outline.goal = TypeLevelTarget::gold;
    } else if (played.won) {
      level.valueTarget = GoalFor(played.score, outline);
      return {Lines(level, outline), played.coins};
    }
  }
  return {.fault = !played.error.empty()       ? played.error
                   : !played.stumpedBy.empty() ? fmt::format("the bot cannot make {}", played.stumpedBy)
                                               : "the bot cannot keep up, however easy the level is made"};
}

// With no patience asked for, the goal and pace stay as written, and the lines come back even when
// a fault is noted.
CalibratedTier Calibration::Keep(const BaseMap& level, const Outline& outline) {
  const Playthrough played = Trial(level, outline, 0);
  return {Lines(level, outline), played.coins, played.won ? "" : "the bot loses this hand-written tier"};
}

}  // namespace zaffrin
