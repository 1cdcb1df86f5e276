/*
 * Picks a booster for a level from its rule first and its goal second, and returns nothing when
 * none fits. PlainChoice settles the cases that the two popups share, and FirstUntried passes over
 * boosters that are locked or already used.
 */
#include "level_ui/recommended_booster.h"

namespace zaffrin {
namespace {

enum { kBurnProofer, kPriceDoubler, kCrazyCombo, kInstantCook, kAutoServing };

/// By TypeLevelTarget.
constexpr int kForGoal[] = {kPriceDoubler, kAutoServing, kInstantCook, kCrazyCombo};

int ForGoal(const BaseMap& level) { return kForGoal[static_cast<int>(level.levelTarget)]; }

/// The levels on which both popups agree.
std::optional<int> PlainChoice(const BaseMap& level) {
  switch (level.typeLevel2) {
    case TypeLevel2::none: return level.levelTarget == TypeLevelTarget::combo ? std::optional<int>() : ForGoal(level);
    case TypeLevel2::notFire:
    case TypeLevel2::notTrash: return kBurnProofer;
    case TypeLevel2::noAngry: return kAutoServing;
    default: return {};
  }
}

// The list is in order of preference: the first one unlocked and unused is taken.
std::optional<int> FirstUntried(std::initializer_list<int> boosters, const BoosterFlags& used) {
  for (const int booster : boosters) {
    if (IsBoosterUnlocked(booster) && !used[booster]) return booster;
  }
  return {};
}

}  // namespace

std::optional<int> RecommendedInPause(const BaseMap& level, const BoosterFlags& active) {
  const std::optional<int> booster = PlainChoice(level);
  return booster ? FirstUntried({*booster}, active) : booster;
}

std::optional<int> RecommendedForReplay(const BaseMap& level, const BoosterFlags& used) {
  // A plain choice is returned even if it was active in the lost try; only the cases below look at
  // `used`.
  if (const std::optional<int> booster = PlainChoice(level)) return booster;
  if (level.typeLevel2 == TypeLevel2::all) return FirstUntried({kAutoServing, kBurnProofer}, used);
  return FirstUntried({ForGoal(level)}, used);
}

}  // namespace zaffrin
