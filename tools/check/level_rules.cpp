// What the game's rules assume of the files of assets/levels.

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "bot/restaurant_survey.h"
#include "check/check.h"
#include "core/tables/base_data_all.h"
#include "engine/scene.h"
#include "level/stations/dish/dish_id.h"

namespace zaffrin {
namespace {

using Lesson = BaseMap::TutorialName;

constexpr int kMostDishes = 3;
/// The closing sign shows when the clock equals the spawn delay.
constexpr int kLongestTimedSpawn = 5;
/// A level lasts one to three minutes.
constexpr int kShortestTime = 60;
constexpr int kLongestTime = 180;
/// Gems come from a win now and then, and a few at a time: the shop sells them.
constexpr int kMostGems = 2;

void CheckTier(Report& report, const BaseMap& tier, const std::string& name) {
  ++report.figures["tiers"];
  report.Expect(tier.exists(), "{} is missing", name);
  if (!tier.exists()) return;
  report.Expect(tier.valueTarget > 0 && tier.valueType1 > 0 && tier.scaleGold > 0, "{} needs a goal, a limit and a pay",
                name);
  report.Expect(std::ranges::all_of(tier.listOderChars,
                                    [](const ListOderChar& order) {
                                      return !order.value.empty() && order.value.size() <= kMostDishes &&
                                             std::ranges::min(order.value) >= 0;
                                    }),
                "{}: an order holds 1 to {} dishes of the menu", name, kMostDishes);
  if (tier.typeLevel1 == TypeLevel1::countOder) {
    report.Expect(std::ssize(tier.listOderChars) == tier.valueType1, "{}: the queue must be as long as the limit",
                  name);
  } else {
    report.Expect(tier.timeDelaySpawn == std::floor(tier.timeDelaySpawn) && tier.timeDelaySpawn <= kLongestTimedSpawn,
                  "{}: a time level's spawn is a whole number up to {}", name, kLongestTimedSpawn);
    report.Expect(tier.valueType1 >= kShortestTime && tier.valueType1 <= kLongestTime,
                  "{}: a time level lasts {} to {} s, not {}", name, kShortestTime, kLongestTime, tier.valueType1);
  }
  report.Expect(tier.countItemBonus >= 0 && tier.countItemBonus <= kMostGems, "{}: a win pays {} gems at most, not {}",
                name, kMostGems, tier.countItemBonus);
}

/// The file that holds a folder of levels.
std::string FileOfLevels(std::string_view folder) { return fmt::format("assets/levels/{}.xml", folder); }

/// The tier, from 1, on which the map's hints expect the key; 0 where any will do.
int HintedKeyTier(int index) { return index <= 2 ? 1 : index == 10 ? 2 : 0; }

void CheckLevel(Report& report, const LevelFolder& folder, int index) {
  const auto& tiers = folder[index].baseMap;
  const std::string name = fmt::format("{}: {} {}", FileOfLevels(folder.name()), folder.name(), index + 1);
  for (int t = 0; t < kTiers; ++t) {
    CheckTier(report, tiers[t], fmt::format("{}-{}", name, t + 1));
    report.Expect(!tiers[t].autoUpgrade, "{}: only an event's level has a preset", name);
  }
  report.Expect(std::ranges::count_if(tiers, &BaseMap::isKey) == 1, "{} must have exactly one key", name);
  if (const int tier = HintedKeyTier(index))
    report.Expect(tiers[tier - 1].isKey, "{}: the key belongs on tier {}", name, tier);
  report.Expect(!tiers[0].isTicket && !tiers[1].isTicket, "{}: a ticket belongs on tier 3", name);
}

/// The number of the first level that has a lesson; 0 if none has.
int LevelOf(const LevelFolder& folder, Lesson lesson) {
  for (int index = 0; index < folder.size(); ++index) {
    if (std::ranges::count(folder[index].baseMap, lesson, &BaseMap::tut_name) > 0) return index + 1;
  }
  return 0;
}

void CheckLessons(Report& report, const LevelFolder& folder, bool first_world) {
  const auto expect = [&](Lesson lesson, int from, int to) {
    const int level = LevelOf(folder, lesson);
    report.Expect(level >= from && level <= to, "{}: {} belongs in the levels {} to {}", FileOfLevels(folder.name()),
                  EnumNames(lesson)[static_cast<int>(lesson)], from, to);
  };
  expect(Lesson::Tut_Candy, first_world ? 18 : 1, folder.size());
  expect(Lesson::Tut_Cupcake, first_world ? 24 : 1, folder.size());
  if (!first_world) return;
  expect(Lesson::Tut_Donut, 1, 1);
  expect(Lesson::Tut_Donut1, 2, 2);
  // The first two lessons come before any other tier is open.
  for (const auto& [lesson, index] : {std::pair{Lesson::Tut_Donut, 0}, {Lesson::Tut_Donut1, 1}}) {
    report.Expect(folder[index].baseMap[0].tut_name == lesson, "{}: {} belongs on tier 1 of level {}",
                  FileOfLevels(folder.name()), EnumNames(lesson)[static_cast<int>(lesson)], index + 1);
  }
  expect(Lesson::Tut_Combo, 3, 4);
  expect(Lesson::Tut_Donut2, 5, 5);
  // The pause hint gives way to any other, so its level brings nothing that has a hint of its own.
  constexpr int kPauseHint = 22;
  const BaseMap& pause = folder[kPauseHint].baseMap[0];
  bool seen_goal = false;
  bool seen_limit = false;
  bool seen_rule = pause.typeLevel2 == TypeLevel2::none;
  for (int index = 0; index < kPauseHint; ++index) {
    const BaseMap& tier = folder[index].baseMap[0];
    seen_goal |= tier.levelTarget == pause.levelTarget;
    seen_limit |= tier.typeLevel1 == pause.typeLevel1;
    seen_rule |= tier.typeLevel2 == pause.typeLevel2;
  }
  report.Expect(pause.tut_name == Lesson::None && seen_goal && seen_limit && seen_rule,
                "{}: {} 23-1 is kept for the pause hint: no lesson, and no goal, limit or rule that is new there",
                FileOfLevels(folder.name()), folder.name());
}

/// Every dish of an order can be made when its tier is played: each of its foods is open, and with it its stations.
/// `open` tells whether a food of the restaurant is open.
void CheckOrdered(Report& report, const std::string& where, const BaseMap& tier, const RestaurantSurvey& restaurant,
                  const std::function<bool(const BaseFood&)>& open) {
  for (const ListOderChar& order : tier.listOderChars) {
    for (const int dish : order.value) {
      const bool listed = dish >= 0 && dish < std::ssize(restaurant.menu);
      report.Expect(listed, "{}: dish {} is not on the menu of {}", where, dish, restaurant.tables->id);
      if (!listed) continue;
      for (const std::string& part : DishParts(restaurant.menu[dish])) {
        const BaseFood* food = restaurant.tables->Food(part);
        report.Expect(!food || open(*food), "{}: {} is ordered before {} opens", where, restaurant.menu[dish], part);
      }
    }
  }
}

/// The restaurant of each level scene, read once.
const RestaurantSurvey* SurveyOf(const std::string& scene) {
  static std::map<std::string, std::optional<RestaurantSurvey>> surveys;
  auto found = surveys.find(scene);
  if (found == surveys.end()) found = surveys.emplace(scene, RestaurantSurvey::Of(scene)).first;
  return found->second ? &*found->second : nullptr;
}

void CheckWorldOrders(Report& report, const DataBaseWorldMap& world) {
  const LevelFolder& folder = world.listBaseMap;
  for (int index = 0; index < folder.size() && folder[index].baseMap[0].exists(); ++index) {
    const RestaurantSurvey* restaurant = SurveyOf(world.LevelScene(world.StageOf(index).indexScenes));
    if (!restaurant) continue;
    for (int t = 0; t < kTiers; ++t) {
      CheckOrdered(report, fmt::format("{}: {}-{}", FileOfLevels(folder.name()), index + 1, t + 1),
                   folder[index].baseMap[t], *restaurant,
                   [index](const BaseFood& food) { return food.levelUnlock <= index; });
    }
  }
}

void CheckEventOrders(Report& report, const std::string& name) {
  const LevelFolder& folder = Tables().Levels(name);
  for (int index = 0; index < folder.size(); ++index) {
    const BaseMap& tier = folder[index].baseMap[0];
    const RestaurantSurvey* restaurant = tier.autoUpgrade ? SurveyOf(tier.autoUpgrade->nameRestaurant) : nullptr;
    if (!restaurant) continue;
    CheckOrdered(report, fmt::format("{}: {}-1", FileOfLevels(name), index + 1), tier, *restaurant,
                 [&](const BaseFood& food) {
                   return std::ranges::any_of(tier.autoUpgrade->autoUpgradeFood, [&](const UpgradeFoodTruck& step) {
                     return step.baseFood->id == food.id && step.levelUpgrade > 0;
                   });
                 });
  }
}

/// Past its first level, a restaurant brings one new thing at a time on the first tiers: a goal or a rule that the
/// player has not met, a lesson, or a food. A lesson that teaches a topping comes with it.
/// `goals` and `rules` are those that the worlds before have shown.
void CheckNovelties(Report& report, const DataBaseWorldMap& world, std::set<TypeLevelTarget>& goals,
                    std::set<TypeLevel2>& rules) {
  const LevelFolder& folder = world.listBaseMap;
  for (int index = 0; index < folder.size(); ++index) {
    const BaseMap& tier = folder[index].baseMap[0];
    const LimitLevel& stage = world.StageOf(index);
    const int first = std::ranges::find(world.structMap, stage.indexScenes, &LimitLevel::indexScenes)->minLevel;
    std::vector<std::string> news;
    if (goals.insert(tier.levelTarget).second)
      news.emplace_back(EnumNames(tier.levelTarget)[static_cast<int>(tier.levelTarget)]);
    if (rules.insert(tier.typeLevel2).second)
      news.emplace_back(EnumNames(tier.typeLevel2)[static_cast<int>(tier.typeLevel2)]);
    const bool teaches_topping = tier.tut_name == Lesson::Tut_Donut1 || tier.tut_name == Lesson::Tut_Donut2;
    if (tier.tut_name != Lesson::None) news.emplace_back(EnumNames(tier.tut_name)[static_cast<int>(tier.tut_name)]);
    if (index == first || stage.indexScenes < 1 || stage.indexScenes > std::ssize(world.baseUpgrade)) continue;
    std::vector<std::string> foods;
    for (const BaseFood& food : world.baseUpgrade[stage.indexScenes - 1].baseFoods) {
      if (food.levelUnlock == index && !teaches_topping) foods.push_back(food.id);
    }
    // Foods that only come together, in one new dish, are one new thing.
    const RestaurantSurvey* restaurant = SurveyOf(world.LevelScene(stage.indexScenes));
    const bool one_dish = restaurant && std::ranges::any_of(restaurant->menu, [&](const std::string& dish) {
                            const std::vector<std::string> parts = DishParts(dish);
                            return std::ranges::all_of(
                                foods, [&](const std::string& food) { return std::ranges::count(parts, food) > 0; });
                          });
    if (one_dish && !foods.empty()) foods = {JoinParts(foods)};
    news.insert(news.end(), foods.begin(), foods.end());
    report.Expect(news.size() <= 1, "{}: {} {}-1 brings more than one new thing: {}", FileOfLevels(folder.name()),
                  folder.name(), index + 1, fmt::join(news, ", "));
  }
}

/// The least that a win of a tier pays in coins.
int LeastPay(const BaseMap& tier) {
  const bool counts_coins = tier.levelTarget == TypeLevelTarget::gold || tier.levelTarget == TypeLevelTarget::combo;
  return counts_coins ? tier.valueTarget : tier.valueTarget * tier.scaleGold;
}

/// The upgrade lesson comes after the first wins, which must pay for the stove's and the tray's first upgrades.
void CheckFirstUpgrades(Report& report, const DataBaseWorldMap& world) {
  constexpr int kFirstWins = 4;
  if (world.baseUpgrade.empty() || world.listBaseMap.size() < kFirstWins) return;
  const ListBaseUpgrade& restaurant = world.baseUpgrade[0];
  const BaseKitchen* stove = restaurant.Kitchen("donutkitchen");
  const BaseSpace* tray = restaurant.Space("donutspace");
  if (!stove || !tray) return;
  const int price = stove->item[0].pirceUpgrade + tray->item[0].spriceUpgrade;
  int paid = 0;
  for (int index = 0; index < kFirstWins; ++index) paid += LeastPay(world.listBaseMap[index].baseMap[0]);
  report.Expect(paid >= price,
                "{}: the first {} wins pay {} coins, short of the {} that the first upgrades of donutkitchen and "
                "donutspace in assets/restaurants/{}.xml cost",
                FileOfLevels(world.listBaseMap.name()), kFirstWins, paid, price, restaurant.id);
}

/// The burger lesson opens a restaurant: it belongs on the first level of a stage that starts a new one.
void CheckBurgerLesson(Report& report, const DataBaseWorldMap& world) {
  const LevelFolder& folder = world.listBaseMap;
  const int level = LevelOf(folder, Lesson::Tut_Burger);
  if (level == 0) return;
  const bool opens = std::ranges::any_of(world.structMap, [&](const LimitLevel& stage) {
    return stage.minLevel == level - 1 &&
           (stage.minLevel == 0 || world.StageOf(level - 2).indexScenes != stage.indexScenes);
  });
  report.Expect(opens, "{}: Tut_Burger belongs on the first level of a restaurant, not on level {}",
                FileOfLevels(folder.name()), level);
}

/// Whether two tiers would play alike: the same goal, limit and rule, and the same queue.
bool Alike(const BaseMap& a, const BaseMap& b) {
  const auto orders = [](const BaseMap& tier) {
    std::vector<std::vector<int>> all;
    for (const ListOderChar& order : tier.listOderChars) all.push_back(order.value);
    return all;
  };
  return a.levelTarget == b.levelTarget && a.typeLevel1 == b.typeLevel1 && a.typeLevel2 == b.typeLevel2 &&
         orders(a) == orders(b);
}

void CheckVariety(Report& report, const LevelFolder& folder) {
  for (int index = 1; index < folder.size(); ++index) {
    report.Expect(!Alike(folder[index].baseMap[0], folder[index - 1].baseMap[0]),
                  "{}: {} {}-1 plays as the level before it", FileOfLevels(folder.name()), folder.name(), index + 1);
  }
  std::set<TypeLevelTarget> goals;
  std::set<TypeLevel1> limits;
  std::set<TypeLevel2> rules;
  for (int index = 0; index < folder.size(); ++index) {
    for (const BaseMap& tier : folder[index].baseMap) {
      goals.insert(tier.levelTarget);
      limits.insert(tier.typeLevel1);
      rules.insert(tier.typeLevel2);
    }
  }
  const auto complete = [](const auto& seen) { return seen.size() == EnumNames(*seen.begin()).size(); };
  report.Expect(complete(goals) && complete(limits) && complete(rules), "{}: {} must use every goal, limit and rule",
                FileOfLevels(folder.name()), folder.name());
}

void CheckWorldLevels(Report& report) {
  std::set<TypeLevelTarget> goals;
  std::set<TypeLevel2> rules{TypeLevel2::none};
  for (const DataBaseWorldMap& world : Tables().listBaseDataWorldMap) {
    const LevelFolder& folder = world.listBaseMap;
    for (int index = 0; index < folder.size() && folder[index].baseMap[0].exists(); ++index) {
      CheckLevel(report, folder, index);
    }
    if (!folder[folder.size() - 1].baseMap[0].exists()) continue;
    CheckLessons(report, folder, world.nameData.empty());
    if (world.nameData.empty()) CheckFirstUpgrades(report, world);
    CheckBurgerLesson(report, world);
    CheckWorldOrders(report, world);
    CheckNovelties(report, world, goals, rules);
    CheckVariety(report, folder);
  }
}

/// `one_scene` asks for all the levels to share a restaurant.
void CheckEvent(Report& report, const std::string& name, int levels, bool one_scene) {
  const LevelFolder& folder = Tables().Levels(name);
  const std::string file = FileOfLevels(name);
  report.Expect(folder.size() > 0, "{}: the event's levels are missing", file);
  if (folder.size() == 0) return;
  report.Expect(folder.size() == levels, "{}: {} must have {} levels", file, name, levels);
  std::set<std::string> scenes;
  for (int index = 0; index < folder.size(); ++index) {
    const BaseMap& tier = folder[index].baseMap[0];
    CheckTier(report, tier, fmt::format("{} {}-1", name, index + 1));
    report.Expect(index == 0 || !Alike(tier, folder[index - 1].baseMap[0]), "{}: {} {}-1 plays as the level before it",
                  file, name, index + 1);
    report.Expect(tier.autoUpgrade != nullptr, "{} {}-1 needs a preset", name, index + 1);
    if (!tier.autoUpgrade) continue;
    scenes.insert(tier.autoUpgrade->nameRestaurant);
    // The preset lists the items of the restaurant that it names, which must be the one that its scene plays.
    const RestaurantSurvey* survey = SurveyOf(tier.autoUpgrade->nameRestaurant);
    const auto& foods = tier.autoUpgrade->autoUpgradeFood;
    report.Expect(
        !survey || foods.empty() || survey->tables->Food(foods.front().baseFood->id) == foods.front().baseFood,
        "{}: the preset of {}-1 names another restaurant than its scene \"{}\" plays", file, index + 1,
        tier.autoUpgrade->nameRestaurant);
  }
  for (const std::string& scene : scenes) report.Expect(engine::HasScene(scene), "{}: \"{}\" is no scene", name, scene);
  report.Expect(!one_scene || scenes.size() == 1, "{}: its levels must share a restaurant", name);
}

void CheckEventLevels(Report& report) {
  for (const char* name : {"LoveEvent", "Halloween"}) CheckEvent(report, name, 30, false);
  const LevelFolder& love = Tables().Levels("LoveEvent");
  report.Expect(LevelOf(love, Lesson::Tut_Event_love) == 1, "{}: Tut_Event_love belongs on the first level",
                FileOfLevels("LoveEvent"));
  for (int number = 0; number < 8; ++number) {
    for (const char* name : {"FoodTruck", "FoodCourt"}) CheckEvent(report, name + std::to_string(number), 5, true);
  }
  for (const char* name : {"LoveEvent", "Halloween"}) CheckEventOrders(report, name);
  for (int number = 0; number < 8; ++number) {
    for (const char* name : {"FoodTruck", "FoodCourt"}) CheckEventOrders(report, name + std::to_string(number));
  }
}

const AssetRule kLevelRules[] = {AssetRule(CheckWorldLevels), AssetRule(CheckEventLevels)};

}  // namespace
}  // namespace zaffrin
