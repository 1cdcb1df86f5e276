#include "levels/outline.h"

#include <set>

#include "levels/dice.h"

namespace zaffrin {
namespace {

// Weights, in the order of the enumerations.
const std::vector<int> kGoalWeights{8, 4, 5, 3};
const std::vector<int> kRuleWeights[kTiers] = {{44, 4, 3, 3, 0, 1}, {20, 4, 3, 4, 0, 2}, {12, 3, 3, 4, 3, 3}};
const std::vector<int> kKeyTierWeights{14, 5, 1};

/// Keys lie on the first tier before this level, which has its key on the second for the map's hint.
constexpr int kFirstDeepKey = 10;
constexpr int kPauseHintLevel = 22;
/// A short event starts this far into its restaurant's levels, where the menu is worth the visit.
constexpr float kShortEventStart = 0.25f;

class Outliner {
 public:
  Outliner(const FolderCurves& folder, const RestaurantSurvey& restaurant)
      : folder_(folder), restaurant_(restaurant), novelties_(folder.novelties) {
    if (restaurant.tables->world < 0 || !folder.IsEvent()) {
      for (int dish = 0; dish < std::ssize(restaurant.menu); ++dish) busy_.insert(restaurant.OpensAt(dish));
    }
    if (!folder.IsEvent() && folder.world == 0) busy_.insert(kPauseHintLevel);
    for (Novelty& novelty : novelties_) {
      // A restaurant's first level is new in itself, and its lesson belongs there.
      while (novelty.level != restaurant.firstLevel && !busy_.insert(novelty.level).second) ++novelty.level;
    }
  }

  std::vector<Outline> Run() {
    const int first = folder_.IsEvent() ? 0 : restaurant_.firstLevel;
    const int last = folder_.IsEvent() ? folder_.eventLevels - 1 : restaurant_.lastLevel;
    for (int index = first; index <= last; ++index) {
      Dice dice(fmt::format("{} {}", folder_.name, index));
      const float along = static_cast<float>(index - first) / (last - first);
      if (folder_.IsEvent()) {
        const int hardness = index * kTiers / folder_.eventLevels;
        Add({.index = index, .asAt = EventAsAt(index, along), .along = along, .hardness = hardness}, dice);
        continue;
      }
      const int key = KeyTier(index, dice);
      for (int tier = 0; tier < kTiers; ++tier) {
        Add({.index = index, .tier = tier, .asAt = index, .along = along, .hardness = tier, .key = tier == key}, dice);
      }
    }
    return outlines_;
  }

 private:
  int EventAsAt(int index, float along) const {
    if (restaurant_.tables->world < 0) return index;
    const float share = Ramp{kShortEventStart, 1}.At(along);
    return std::lround(std::lerp(restaurant_.firstLevel, restaurant_.lastLevel, share));
  }

  int KeyTier(int index, Dice& dice) const {
    if (index == kFirstDeepKey) return 1;
    return index < kFirstDeepKey || busy_.contains(index) ? 0 : dice.Pick(kKeyTierWeights);
  }

  void Add(Outline outline, Dice& dice) {
    std::vector<int> goals = kGoalWeights;
    std::vector<int> rules = kRuleWeights[outline.hardness];
    for (const Novelty& novelty : novelties_) {
      if (novelty.level < outline.index) continue;
      if (novelty.goal) goals[static_cast<int>(*novelty.goal)] = 0;
      if (novelty.rule) rules[static_cast<int>(*novelty.rule)] = 0;
    }
    const auto neighbour = [&](size_t back) { return back <= outlines_.size() ? &outlines_.end()[-back] : nullptr; };
    // The tier before, and the same tier of the level before.
    for (const Outline* other : {neighbour(1), neighbour(folder_.IsEvent() ? 1 : kTiers)}) {
      if (!other) continue;
      goals[static_cast<int>(other->goal)] = 0;
      if (other->rule != TypeLevel2::none) rules[static_cast<int>(other->rule)] = 0;
    }
    const bool quiet = outline.tier == 0 && busy_.contains(outline.index);
    if (quiet) goals[static_cast<int>(TypeLevelTarget::combo)] = 0;
    if (std::ranges::max(goals) > 0) outline.goal = static_cast<TypeLevelTarget>(dice.Pick(goals));
    if (!quiet) outline.rule = static_cast<TypeLevel2>(dice.Pick(rules));
    const bool was_timed = neighbour(1) && neighbour(1)->limit == TypeLevel1::time;
    if (dice.Chance(was_timed ? 25 : 65)) outline.limit = TypeLevel1::time;
    if (outline.tier == 0) Introduce(outline);
    outlines_.push_back(outline);
  }

  void Introduce(Outline& outline) const {
    const auto novelty = std::ranges::find(novelties_, outline.index, &Novelty::level);
    if (novelty == novelties_.end()) return;
    outline.goal = novelty->goal.value_or(outline.goal);
    outline.rule = novelty->rule.value_or(TypeLevel2::none);
    outline.lesson = novelty->lesson;
    if (outline.lesson == BaseMap::TutorialName::None) return;
    // A lesson takes its time, and may bring customers who have no like left to give.
    outline.limit = TypeLevel1::countOder;
    if (outline.goal == TypeLevelTarget::like) outline.goal = TypeLevelTarget::gold;
  }

  const FolderCurves& folder_;
  const RestaurantSurvey& restaurant_;
  std::vector<Novelty> novelties_;
  std::set<int> busy_;  // the levels that have something new
  std::vector<Outline> outlines_;
};

}  // namespace

std::vector<Outline> OutlineLevels(const FolderCurves& folder, const RestaurantSurvey& restaurant) {
  return Outliner(folder, restaurant).Run();
}

}  // namespace zaffrin
