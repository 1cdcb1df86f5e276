// What the lessons assume of the levels that teach them: the stations that they point at, how long those take, and the
// orders that the lesson's customers bring.

#include <fmt/ranges.h>

#include <algorithm>

#include "bot/restaurant_survey.h"
#include "check/check.h"
#include "check/kitchen_view.h"
#include "core/tables/base_data_all.h"
#include "level/setup/restaurant_setup.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/counters/fire_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/ingredient_button.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

using Lesson = BaseMap::TutorialName;

/// Where a lesson is taught: its tier, and the restaurant that the tier is played in.
struct Classroom {
  const BaseMap* tier = nullptr;
  std::string where;  ///< The file and tier, for a failure to name.
  const ListBaseUpgrade* restaurant = nullptr;
  StationTables tables;
};

std::string NameOf(Lesson lesson) { return std::string(EnumNames(lesson)[static_cast<int>(lesson)]); }

/// The first tier of a world that teaches `lesson`, played as by a player who has bought no upgrade there yet.
std::optional<Classroom> InWorld(const DataBaseWorldMap& world, Lesson lesson) {
  const LevelFolder& folder = world.listBaseMap;
  for (int index = 0; index < folder.size(); ++index) {
    for (int t = 0; t < kTiers; ++t) {
      const BaseMap& tier = folder[index].baseMap[t];
      if (tier.tut_name != lesson) continue;
      const int number = world.StageOf(index).indexScenes;
      if (number < 1 || number > std::ssize(world.baseUpgrade)) return std::nullopt;
      Classroom room{.tier = &tier,
                     .where = fmt::format("assets/levels/{}.xml: {}-{}", folder.name(), index + 1, t + 1),
                     .restaurant = &world.baseUpgrade[number - 1],
                     .tables = {.levelUnlock = index}};
      for (const Upgradable* item : room.restaurant->Items()) room.tables.levels[item->id] = 0;
      return room;
    }
  }
  return std::nullopt;
}

/// The first level of an event's folder, played with its preset.
std::optional<Classroom> InEvent(std::string_view name, Lesson lesson) {
  const LevelFolder& folder = Tables().Levels(name);
  if (folder.size() == 0) return std::nullopt;
  const BaseMap& tier = folder[0].baseMap[0];
  if (tier.tut_name != lesson || !tier.autoUpgrade || tier.autoUpgrade->autoUpgradeFood.empty()) return std::nullopt;
  const auto survey = RestaurantSurvey::Of(tier.autoUpgrade->nameRestaurant);
  const ListBaseUpgrade* restaurant = survey ? survey->tables : nullptr;
  if (!restaurant) return std::nullopt;
  return Classroom{.tier = &tier,
                   .where = fmt::format("assets/levels/{}.xml: 1-1", name),
                   .restaurant = restaurant,
                   .tables = TablesFor(tier, 0)};
}

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* entry) {
  return entry && std::ranges::any_of(list, [entry](const auto& ref) { return ref.get() == entry; });
}

/// Checks a lesson's tier against its restaurant as the lesson sees it.
class Teacher {
 public:
  Teacher(Report& report, const Classroom& room, KitchenManager& kitchen, Lesson lesson)
      : report_(report), room_(room), kitchen_(kitchen), lesson_(NameOf(lesson)) {}

  /// Says what the lesson needs when `holds` is false.
  void Need(bool holds, const std::string& what) {
    report_.Expect(holds, "{}, in assets/restaurants/{}.xml: {} needs {}", room_.where, room_.restaurant->id, lesson_,
                   what);
  }

  template <class T>
  T* Open(const std::vector<engine::Ref<T>>& list, int index) const {
    return index < std::ssize(list) && list[index]->activeSelf() ? list[index].get() : nullptr;
  }

  /// Ingredient button `button` feeds fire kitchen `fire`, which cooks in `cook` s or less, and fills counter
  /// `counter`. Gives the kitchen, if it is there.
  KitchenFireControl* Fire(int button, int fire, int counter, float cook) {
    const AddOnToKitchenFire* feeder = Open(kitchen_.addOnToKitchenFires, button);
    KitchenFireControl* kitchen = Open(kitchen_.kitchenFires, fire);
    const SpaceKitchenFireToOder* plate = Open(kitchen_.spaceKitchenFireToOders, counter);
    Need(feeder && kitchen && Holds(feeder->kitchen, kitchen),
         fmt::format("ingredient button {} to feed fire kitchen {}", button, fire));
    Need(plate && kitchen && Holds(kitchen->spaceKitchens, plate),
         fmt::format("fire kitchen {} to fill counter {}", fire, counter));
    if (!kitchen) return nullptr;
    Need(CookTime(*kitchen) <= cook,
         fmt::format("fire kitchen {} to cook in {} s or less, not {}", fire, cook, CookTime(*kitchen)));
    return kitchen;
  }

  /// The fire kitchen's food does not burn before `seconds` have passed since it went in.
  void Unburnt(const KitchenFireControl& kitchen, int fire, float seconds) {
    const float burns = CookTime(kitchen) + kitchen_.equipment().Kitchen(kitchen.baseKitchen).timeFire;
    Need(burns > seconds, fmt::format("fire kitchen {} to burn after more than {} s, not at {}", fire, seconds, burns));
  }

  /// The dish that a fire kitchen puts on counter `counter`.
  std::string Cooked(const KitchenFireControl& kitchen, int counter) const {
    const std::string& base = kitchen_.spaceKitchenFireToOders[counter]->baseFood;
    return kitchen_.equipment().Kitchen(kitchen.baseKitchen).idAddon.empty() ? base
                                                                             : WithTopping(base, kitchen.baseFood);
  }

  /// The dishes of order `index`, by id; empty if there is no such order.
  std::vector<std::string> Order(int index) const {
    std::vector<std::string> dishes;
    const auto& orders = room_.tier->listOderChars;
    if (index >= std::ssize(orders)) return dishes;
    for (const int dish : orders[index].value) {
      dishes.push_back(dish >= 0 && dish < std::ssize(kitchen_.idFoodOder) ? kitchen_.idFoodOder[dish] : "?");
    }
    return dishes;
  }

  void OrderIs(int index, const std::vector<std::string>& dishes) {
    Need(Order(index) == dishes, fmt::format("order {} to be \"{}\", not \"{}\"", index + 1, fmt::join(dishes, " "),
                                             fmt::join(Order(index), " ")));
  }

  /// Topping button `button` is open and order `index` has its food.
  void UsesTopping(int button, int index) {
    const AddOnToSpace* topping = Open(kitchen_.addOnToSpaces, button);
    Need(topping != nullptr, fmt::format("topping button {} open", button));
    if (!topping) return;
    const std::vector<std::string> order = Order(index);
    Need(std::ranges::any_of(
             order, [&](const std::string& dish) { return std::ranges::count(DishParts(dish), topping->baseFood); }),
         fmt::format("order {} to have the {} of topping button {}", index + 1, topping->baseFood, button));
  }

  /// Automatic kitchen `index`, open and cooking in `cook` s or less.
  const KitchenAutoControl* Automatic(int index, float cook) {
    const KitchenAutoControl* automatic = Open(kitchen_.kitchenAutoControls, index);
    Need(automatic != nullptr && kitchen_.equipment().CookTime(automatic->baseKitchen) <= cook,
         fmt::format("automatic kitchen {} open, cooking in {} s or less", index, cook));
    return automatic;
  }

  KitchenManager& kitchen() { return kitchen_; }
  const BaseMap& tier() const { return *room_.tier; }

 private:
  float CookTime(const KitchenFireControl& kitchen) const { return kitchen_.equipment().CookTime(kitchen.baseKitchen); }

  Report& report_;
  const Classroom& room_;
  KitchenManager& kitchen_;
  std::string lesson_;
};

// How long the lessons wait on a kitchen before they point at its food.
constexpr float kDoughnutCook = 4;
constexpr float kDrinkCook = 3;
constexpr float kFirstArrival = 4;
constexpr float kBurgerCook = 5;
constexpr float kBurgerWait = 5.2f;
constexpr float kLoveCook = 7;
constexpr float kLoveWait = 7.2f;
constexpr int kLoveKitchen = 3;
constexpr int kLoveButton = 1;
constexpr int kBaseTopping = 3;
constexpr int kNewTopping = 3;

void TeachFirstLevel(Teacher& t) {
  const KitchenFireControl* fire = t.Fire(0, 0, 0, kDoughnutCook);
  const KitchenAutoControl* automatic = t.Automatic(0, kDrinkCook);
  if (fire && automatic) {
    t.OrderIs(0, {t.Cooked(*fire, 0)});
    t.OrderIs(1, {automatic->baseFood});
  }
}

void TeachTopping(Teacher& t) {
  t.UsesTopping(0, 0);
  t.Need(t.tier().timeFirtDelaySpawn <= kFirstArrival && t.tier().timeMove <= kFirstArrival,
         fmt::format("its first customer to come and walk in {} s or less", kFirstArrival));
}

void TeachCombo(Teacher& t) {
  KitchenManager& kitchen = t.kitchen();
  const SpaceKitchenFireToOder* first = t.Open(kitchen.spaceKitchenFireToOders, 0);
  const SpaceKitchenFireToOder* second = t.Open(kitchen.spaceKitchenFireToOders, 1);
  t.Need(first && second, "counters 0 and 1 open, each a counter of its own");
  const AddOnToSpace* topping = t.Open(kitchen.addOnToSpaces, 0);
  t.Need(topping != nullptr, "topping button 0 open");
  const KitchenAutoControl* automatic = t.Automatic(0, kDrinkCook);
  if (!first || !second || !topping || !automatic) return;
  t.OrderIs(0, {automatic->baseFood, WithTopping(first->baseFood, topping->baseFood, topping->indexBetween),
                second->baseFood});
}

void TeachBurger(Teacher& t) {
  KitchenManager& kitchen = t.kitchen();
  const AddOnToSpace* base = t.Open(kitchen.addOnToSpaces, kBaseTopping);
  const SpaceKitchenFireToOder* counter = t.Open(kitchen.spaceKitchenFireToOders, 0);
  t.Need(base && counter && base->baseFood == counter->baseFood && Holds(base->spaceKitchens, counter),
         fmt::format("topping button {} to lay the base of counter 0", kBaseTopping));
  const KitchenFireControl* fire = t.Fire(0, 0, 0, kBurgerCook);
  if (!fire) return;
  t.Need(!kitchen.equipment().Kitchen(fire->baseKitchen).idAddon.empty(), "fire kitchen 0 to cook onto the base");
  t.Unburnt(*fire, 0, kBurgerWait);
  t.OrderIs(0, {t.Cooked(*fire, 0)});
}

void TeachLove(Teacher& t) {
  const KitchenFireControl* fire = t.Fire(kLoveButton, kLoveKitchen, kLoveKitchen, kLoveCook);
  if (!fire) return;
  t.Unburnt(*fire, kLoveKitchen, kLoveWait);
  t.OrderIs(0, {t.Cooked(*fire, kLoveKitchen)});
}

/// Candy rain serves the two customers whom its lesson brings, the cupcake the one.
template <int kCustomers>
void TeachServing(Teacher& t) {
  t.Need(std::ssize(t.tier().listOderChars) >= kCustomers && std::ssize(t.kitchen().listPosition) >= kCustomers,
         fmt::format("{} order(s), and room for as many customers", kCustomers));
}

void Teach(Report& report, const Classroom& room, Lesson lesson, void (*teach)(Teacher&)) {
  WithKitchen(*room.restaurant, room.tables, [&](KitchenManager& kitchen) {
    Teacher teacher(report, room, kitchen, lesson);
    teach(teacher);
  });
  report.ExpectNoProblems();
}

void CheckLessonLevels(Report& report) {
  const std::pair<Lesson, void (*)(Teacher&)> lessons[] = {
      {Lesson::Tut_Donut, TeachFirstLevel},   {Lesson::Tut_Donut1, TeachTopping},
      {Lesson::Tut_Combo, TeachCombo},        {Lesson::Tut_Donut2, [](Teacher& t) { t.UsesTopping(kNewTopping, 0); }},
      {Lesson::Tut_Burger, TeachBurger},      {Lesson::Tut_Candy, TeachServing<2>},
      {Lesson::Tut_Cupcake, TeachServing<1>},
  };
  for (const DataBaseWorldMap& world : Tables().listBaseDataWorldMap) {
    for (const auto& [lesson, teach] : lessons) {
      if (const auto room = InWorld(world, lesson)) Teach(report, *room, lesson, teach);
    }
  }
  if (const auto room = InEvent("LoveEvent", Lesson::Tut_Event_love)) {
    Teach(report, *room, Lesson::Tut_Event_love, TeachLove);
  }
}

const AssetRule kLessonRules[] = {AssetRule(CheckLessonLevels)};

}  // namespace
}  // namespace zaffrin
