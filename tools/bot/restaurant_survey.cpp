/*
 * Reads a restaurant's menu, level range, upgrades and fire recipes out of its scene and the
 * tables. `Of` gathers it all once and sorts the upgrade steps, and the other methods answer from
 * that result without the scene. The table pointers lead into the shared tables, which must
 * therefore outlive a survey.
 */
#include "bot/restaurant_survey.h"

#include "core/tables/base_data_all.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "level/stations/counters/fire_counter.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/upgrade_spot.h"

namespace zaffrin {
namespace {

/// The fire kitchen that the love event's lesson points at. Every other lesson's is the first.
constexpr int kLoveLessonKitchen = 3;

void FindLevels(RestaurantSurvey& survey) {
  // Without a world both level bounds stay 0.
  if (survey.tables->world < 0) return;
  for (const LimitLevel& stage : Tables().listBaseDataWorldMap[survey.tables->world].structMap) {
    // The last earlier stage wins, so the stages are expected in rising order. If it ends at index
    // 39, this restaurant starts at 40.
    if (stage.indexScenes < survey.tables->number) survey.firstLevel = stage.maxLevel + 1;
    if (stage.indexScenes == survey.tables->number) survey.lastLevel = stage.maxLevel;
  }
}

void AddSteps(RestaurantSurvey& survey, std::vector<std::string> items) {
  // With the blanks gone, the first item is the one that sets the price, even if the tile names no
  // kitchen.
  std::erase(items, "");
  for (int level = 0; level < kTopUpgrade && !items.empty(); ++level) {
    const auto add = [&](int price, int recommended) {
      // Nothing can be earned in a restaurant before its first level.
      survey.steps.push_back({items, level + 1, price, std::max(recommended - 1, survey.firstLevel + 1)});
    };
    // An id found in none of the three tables adds no step.
    if (const BaseKitchen* kitchen = survey.tables->Kitchen(items.front())) {
      add(kitchen->item[level].pirceUpgrade, kitchen->item[level].levelUpgrade);
    } else if (const BaseSpace* space = survey.tables->Space(items.front())) {
      add(space->item[level].spriceUpgrade, space->item[level].levelUpgrade);
    } else if (const BaseFood* food = survey.tables->Food(items.front())) {
      add(food->item[level].spriceUpgrade, food->item[level].levelUpgrade);
    }
  }
}

FireRecipe RecipeOf(const KitchenFireControl& fire, const ListBaseUpgrade& tables) {
  const BaseKitchen* record = tables.Kitchen(fire.baseKitchen);
  // An empty recipe still takes its place in `fires`, so the indexes there match the scene's
  // kitchens, as LessonRecipe needs.
  if (!record || fire.spaceKitchens.empty()) return {};
  const std::string& base = fire.spaceKitchens.front()->baseFood;
  return {record, record->idAddon.empty() ? base : WithTopping(base, fire.baseFood)};
}

}  // namespace

std::optional<RestaurantSurvey> RestaurantSurvey::Of(const std::string& scene) {
  if (!engine::HasScene(scene)) return std::nullopt;
  RestaurantSurvey survey{.scene = scene};
  engine::Examine(scene, [&](engine::Node& root) {
    const std::vector<KitchenManager*> kitchens = root.GetAllInChildren<KitchenManager>();
    // `tables` is set only if there is a kitchen manager, so the uses of the first one below are
    // covered by the check that follows. A scene without one yields no survey.
    if (!kitchens.empty()) survey.tables = Tables().FindRestaurant(kitchens.front()->restaurant);
    if (!survey.tables) return;
    FindLevels(survey);
    survey.menu = kitchens.front()->idFoodOder;
    for (const auto& fire : kitchens.front()->kitchenFires) survey.fires.push_back(RecipeOf(*fire, *survey.tables));
    for (const UpgradeSpot* spot : root.GetAllInChildren<UpgradeSpot>()) {
      AddSteps(survey, {spot->baseKitchen, spot->baseSpace, spot->baseFood, spot->baseSpace2, spot->baseFood2});
    }
  });
  if (!survey.tables) return std::nullopt;
  // An event's own restaurant has no tiles. Its recommendations say when the presets rise.
  if (survey.steps.empty()) {
    for (const Upgradable* item : survey.tables->Items()) AddSteps(survey, {item->id});
  }
  // UpgradesAt stops at the first step that comes too late, so the order matters. It must be
  // stable as well: if the steps to 1 and 2 are both raised to level 41, the step to 2 has to stay
  // last.
  std::ranges::stable_sort(survey.steps, {}, &UpgradeStep::wantedAt);
  return survey;
}

int RestaurantSurvey::OpensAt(int dish) const {
  int level = firstLevel;
  for (const std::string& part : DishParts(menu[dish])) {
    // The latest part decides. Parts without a food record, such as those the table lacks, do not
    // delay the dish. `dish` must be a valid index of the menu.
    if (const BaseFood* food = tables->Food(part)) level = std::max(level, food->levelUnlock);
  }
  return level;
}

UpgradeLevels RestaurantSurvey::UpgradesAt(int level) const {
  UpgradeLevels levels;
  // Every item gets an entry, even one that no step has raised yet.
  for (const Upgradable* item : tables->Items()) levels[item->id] = 0;
  for (const UpgradeStep& step : steps) {
    if (step.wantedAt > level) break;
    // All the tile's items rise together, and later steps overwrite earlier ones.
    for (const std::string& item : step.items) levels[item] = step.toLevel;
  }
  return levels;
}

FireRecipe RestaurantSurvey::LessonRecipe(BaseMap::TutorialName lesson) const {
  const size_t kitchen = lesson == BaseMap::TutorialName::Tut_Event_love ? kLoveLessonKitchen : 0;
  return kitchen < fires.size() ? fires[kitchen] : FireRecipe();
}

int RestaurantSurvey::MenuIndex(const std::string& dish) const {
  const auto entry = std::ranges::find(menu, dish);
  return entry == menu.end() ? -1 : entry - menu.begin();
}

}  // namespace zaffrin
