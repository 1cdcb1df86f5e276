/*
 * Turns a tier's rule and goal into a short list of boosters, in order of preference, and gives
 * the first one that is unlocked. The rule is looked at first, and the goal where the rule does
 * not settle it. The result is empty when nothing on the list is unlocked or no list fits.
 */
#include "map/level_start/booster_advice.h"

#include "core/tables/level_tables.h"

namespace zaffrin {
namespace {

std::optional<BoosterCell> FirstUnlocked(std::initializer_list<BoosterCell> boosters) {
  for (const BoosterCell booster : boosters) {
    if (IsBoosterUnlocked(booster)) return booster;
  }
  return {};
}

std::optional<BoosterCell> AdviceForGoal(TypeLevelTarget goal) {
  switch (goal) {
    case TypeLevelTarget::gold: return FirstUnlocked({kPriceDoubler});
    case TypeLevelTarget::like: return FirstUnlocked({kAutoServing, kInstantCook});
    case TypeLevelTarget::food: return FirstUnlocked({kInstantCook});
    default: return {};
  }
}

}  // namespace

std::optional<BoosterCell> BoosterAdvice(const BaseMap& tier) {
  switch (tier.typeLevel2) {
    case TypeLevel2::notFire: return FirstUnlocked({kBurnProofer});
    case TypeLevel2::notTrash:
      // With both boosters unlocked the goal decides, as if there were no rule. With only the
      // price doubler unlocked there is no advice at all.
      if (!IsBoosterUnlocked(kBurnProofer) || !IsBoosterUnlocked(kPriceDoubler)) return FirstUnlocked({kBurnProofer});
      return AdviceForGoal(tier.levelTarget);
    case TypeLevel2::none:
    case TypeLevel2::noAngry: return AdviceForGoal(tier.levelTarget);
    default: return {};
  }
}

std::optional<BoosterCell> SeasonBoosterAdvice(const BaseMap& tier) {
  // Indexed by TypeLevelTarget, so the order must follow that enum.
  static constexpr BoosterCell kByGoal[] = {kPriceDoubler, kAutoServing, kInstantCook, kCrazyCombo};
  switch (tier.typeLevel2) {
    case TypeLevel2::notFire:
    case TypeLevel2::notTrash: return FirstUnlocked({kBurnProofer});
    case TypeLevel2::noAngry: return FirstUnlocked({kAutoServing});
    case TypeLevel2::all: return FirstUnlocked({kAutoServing, kBurnProofer});
    default: return FirstUnlocked({kByGoal[static_cast<int>(tier.levelTarget)]});
  }
}

}  // namespace zaffrin
