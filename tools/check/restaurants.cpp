/*
 * Builds restaurants from their declarations and checks that upgrades, menu, stations and upgrade
 * spots agree with one another. WithKitchen is the way in for all of it: it instantiates the
 * prefab, displays it with the given tables, hands the kitchen to a callback and destroys it, so
 * nothing taken from the kitchen may be kept afterwards. CheckAllRestaurants also collects the
 * kinds of station across all restaurants, while DrawRestaurants runs the per-restaurant checks
 * inside a launched game and can save pictures.
 */
#include "check/check.h"
#include "check/kitchen_view.h"
#include "core/tables/base_data_all.h"
#include "driver/driver.h"
#include "level/stations/automatic/automatic_button.h"
#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/automatic/mover.h"
#include "level/stations/counters/collecting_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/ingredient_button.h"
#include "level/stations/ovens/oven.h"
#include "level/stations/ovens/topping_board.h"
#include "level/stations/plates/multi_space_kitchen.h"
#include "level/stations/plates/plate.h"
#include "level/stations/upgrade_spot.h"

namespace zaffrin {
namespace {

// Stands in for the player's level index where unlocking must not matter. It has to stay above the
// unlock levels in the tables.
constexpr int kEverythingOpen = 1000;
constexpr size_t kLeastDishes = 8;
/// The oven's board and warming counter are drawn for these foods.
constexpr std::string_view kOvenFoods[] = {"tomatosauceres3food", "pepperonifood", "whitemushroom", "olivesfood",
                                           "greenpepperfood"};

// The row of dishes that a picture shows above the counter.
constexpr int kDishesPerRow = 11;
constexpr engine::Vec2 kFirstDish{-560, 200};
constexpr engine::Vec2 kDishStep{112, -104};

// Gives every item of the restaurant the same upgrade level, so that one number selects the look
// of the whole kitchen.
StationTables AllAt(const ListBaseUpgrade& restaurant, int level) {
  StationTables tables{.levelUnlock = kEverythingOpen};
  for (const Upgradable* item : restaurant.Items()) tables.levels[item->id] = level;
  return tables;
}

// Looks for the pictures of the second and third look, under the names that end in "-2" and "-3".
// Both must exist under one of the three base names tried below; one from the stations and one
// from the food do not make a pair.
void CheckLooks(Report& report, const ListBaseUpgrade& restaurant, const RestaurantArt& art) {
  for (const Upgradable* item : restaurant.Items()) {
    const auto drawn = [](const std::string& name) {
      return Exists(engine::Sprite{name + "-2"}) && Exists(engine::Sprite{name + "-3"});
    };
    report.Expect(
        drawn(art.stations + item->id) || drawn(art.stations + item->id + "-slot") || drawn(art.food + item->id),
        "{}: {} needs three looks", restaurant.id, item->id);
  }
}

// Checks both directions: each id on a spot must belong to the restaurant and be of the right
// kind, and each item must be named by exactly one spot field. The ids are gathered in a multiset
// because a set would hide an item that is named twice.
void CheckSpots(Report& report, const ListBaseUpgrade& restaurant, engine::Node& root) {
  std::multiset<std::string> named;
  for (const UpgradeSpot* spot : root.GetAllInChildren<UpgradeSpot>()) {
    // An empty id means an unused field and passes. It is put into the multiset too, which does no
    // harm because the items are looked up by their own ids.
    const auto expect = [&](const std::string& id, bool known) {
      report.Expect(id.empty() || known, "{}: an upgrade spot names {}, which is not of that kind", restaurant.id, id);
      named.insert(id);
    };
    expect(spot->baseKitchen, restaurant.Kitchen(spot->baseKitchen));
    for (const std::string& id : {spot->baseSpace, spot->baseSpace2}) expect(id, restaurant.Space(id));
    for (const std::string& id : {spot->baseFood, spot->baseFood2}) expect(id, restaurant.Food(id));
  }
  if (restaurant.world == 0 && restaurant.number == 1) {
    // The upgrade lesson points at the first two spots, one item each.
    const auto spots = root.GetAllInChildren<UpgradeSpot>();
    // A spot has five id fields. The wanted id must fill one and the other four must be empty, so
    // a second item on the spot fails even if it is a valid one.
    const auto alone = [](const UpgradeSpot& spot, const std::string& id) {
      std::multiset<std::string> ids{spot.baseKitchen, spot.baseSpace, spot.baseSpace2, spot.baseFood, spot.baseFood2};
      return ids.count(id) == 1 && ids.count("") == ids.size() - 1;
    };
    // The size is tested first, so that a scene with fewer than two spots fails without being
    // indexed. Moving spots in the prefab can break this, as the lesson goes by their order.
    report.Expect(spots.size() >= 2 && alone(*spots[0], "donutkitchen") && alone(*spots[1], "donutspace"),
                  "{}: the upgrade lesson needs donutkitchen alone on spot 0 and donutspace alone on spot 1",
                  restaurant.id);
  }
  for (const Upgradable* item : restaurant.Items()) {
    // Zero means the item cannot be upgraded from the scene, and two means that it is offered
    // twice.
    report.Expect(named.count(item->id) == 1, "{}: {} must be on one upgrade spot", restaurant.id, item->id);
  }
}

// Replays the opening of foods: at each food's unlock level, the parts not yet open are taken out
// of each dish, and what remains must itself be on the menu. Say a dish has parts A, open at 0,
// and B, open at 5. At level index 3 it shrinks to A, so A alone must be a dish.
void CheckMenu(Report& report, const ListBaseUpgrade& restaurant, const std::vector<std::string>& menu) {
  const auto opens = [&](const std::string& part) {
    const BaseFood* food = restaurant.Food(part);
    // A part that is not a food of this restaurant counts as open from the start.
    return food ? food->levelUnlock : 0;
  };
  for (const BaseFood& newest : restaurant.baseFoods) {
    for (const std::string& dish : menu) {
      std::vector<std::string> parts = DishParts(dish);
      // Must be worked out before erase_if changes the parts. A dish whose base is still closed is
      // not tested further; where the base is open, at least that part survives to be joined.
      const bool has_base = opens(parts.front()) <= newest.levelUnlock;
      const bool whole = std::erase_if(parts, [&](const auto& part) { return opens(part) > newest.levelUnlock; }) == 0;
      // The first dish must lose no part at any of the unlock levels, the lowest included.
      report.Expect(whole || dish != menu.front(), "{}: {} must be open from the start", restaurant.id, dish);
      report.Expect(!has_base || std::ranges::count(menu, JoinParts(parts)) > 0,
                    "{}: at level index {}, {} becomes {}, which is not on the menu", restaurant.id, newest.levelUnlock,
                    dish, JoinParts(parts));
    }
  }
}

// Compares the ids as text: one ingredient's id must not occur inside another's. "ham" beside
// "hamfood" fails, because a dish that holds "hamfood" would seem to hold "ham" already. Equal ids
// are passed over, so an ingredient is not held against itself.
void CheckIngredients(Report& report, const std::string& restaurant, const std::vector<std::string>& ingredients) {
  for (const std::string& whole : ingredients) {
    for (const std::string& piece : ingredients) {
      report.Expect(piece == whole || whole.find(piece) == whole.npos, "{}: {} cannot be added after {}", restaurant,
                    piece, whole);
    }
  }
}

// Goes through the fire kitchens first, to learn which counters they fill, and then through the
// counters, which are judged by that set.
void CheckWiring(Report& report, KitchenManager& kitchen) {
  const std::string& name = kitchen.restaurant;
  std::set<const SpaceKitchenFireToOder*> filled;
  for (const auto& fire : kitchen.kitchenFires) {
    const std::string& addon = kitchen.equipment().Kitchen(fire->baseKitchen).idAddon;
    for (const auto& counter : fire->spaceKitchens) {
      filled.insert(counter.get());
      report.Expect(addon.empty() || addon == counter->baseFood, "{}: the addon of {} must be its counter's food", name,
                    fire->baseKitchen);
    }
    // Several slots are allowed for a kitchen of cook type None that does not add to all spaces.
    // With any other cook type, or with AddOnAllSpace set, there must be exactly one.
    report.Expect(
        fire->slots.size() == 1 || (fire->cookType == KitchenFireControl::CookType::None && !fire->AddOnAllSpace),
        "{}: a kitchen like {} has one slot", name, fire->baseKitchen);
  }
  for (const auto& counter : kitchen.spaceKitchenFireToOders) {
    const auto* collecting = dynamic_cast<NewSpaceKitchenFireToOder*>(counter.get());
    if (collecting) CheckIngredients(report, name, collecting->listID);
    // A counter serves customers itself if it hands its food on to neither further slots nor
    // plates.
    const bool serves = counter->slotspace.empty() && (!collecting || collecting->spaceMultAddOnToCustomers.empty());
    // Auto serving reaches counters through the fire kitchens' lists, so a serving counter must be
    // on one. A restaurant without fire kitchens is excused.
    report.Expect(!serves || kitchen.kitchenFires.empty() || filled.contains(counter.get()),
                  "{}: auto serving misses counter {}, which no fire kitchen lists", name, counter->node().name());
  }
  for (const auto& plate : kitchen.spaceMultAddOnToCustomers) CheckIngredients(report, name, plate->baseID);
}

/// Puts food into every slot, in each state by turns, and lays the menu out above the counter.
void LayOutFood(KitchenManager& kitchen) {
  const std::vector<std::string>& menu = kitchen.idFoodOder;
  for (int i = 0; i < std::ssize(menu); ++i) {
    // Column and row come from the index: dish 12 is in column 1 of row 1, at -560 + 112 = -448
    // and 200 - 104 = 96.
    const engine::Vec2 cell{static_cast<float>(i % kDishesPerRow), static_cast<float>(i / kDishesPerRow)};
    kitchen.MakeDish(menu[i], *kitchen.effects).node().SetPosition(kFirstDish + cell * kDishStep);
  }
  const auto put = [&](engine::Component& slot, const std::string& dish, DishState state) {
    // Relies on a child node named "food" in whatever slot, plate or counter place is passed in.
    kitchen.MakeDish(dish, *slot.node().Find("food")).Show(state);
  };
  // Starts the cycle of three states at half the number of slots, so that kitchens of different
  // sizes do not all begin alike. One slot gets state 0, two get 1 and 2, three get 1, 2 and 0.
  const auto cook = [&](const auto& slots, const std::string& dish) {
    for (int i = 0; i < std::ssize(slots); ++i)
      put(*slots[i], dish, static_cast<DishState>((i + slots.size() / 2) % 3));
  };
  // The fullest dish that is built on a food.
  const auto built_on = [&](const std::string& food) {
    // Searches from the end, so the menu must list fuller dishes after plainer ones for this to
    // find the fullest. If no dish starts with the food, the food itself is shown.
    const auto dish = std::find_if(menu.rbegin(), menu.rend(), [&](const auto& id) { return id.starts_with(food); });
    return dish == menu.rend() ? food : *dish;
  };
  for (const auto& fire : kitchen.kitchenFires) cook(fire->slots, fire->baseFood);
  for (const auto& oven : kitchen.kitchenFireInstanceServes) cook(oven->slots, menu.front());
  for (const auto& plate : kitchen.spaceMultAddOnToCustomers)
    put(*plate, built_on(plate->baseID.front()), DishState::kPlaced);
  for (const auto& counter : kitchen.spaceKitchenFireToOders) {
    for (const auto& slot : counter->slots) put(*slot, built_on(counter->baseFood), DishState::kPlaced);
  }
}

/// Builds a restaurant's prefab with everything open at one upgrade level.
void WithKitchenAt(const ListBaseUpgrade& restaurant, int level, const std::function<void(KitchenManager&)>& look) {
  WithKitchen(restaurant, AllAt(restaurant, level), look);
}

// Checks one restaurant with everything open and no upgrades, then turns asset problems into
// failures.
void CheckRestaurant(Report& report, const engine::Element& element) {
  const ListBaseUpgrade built = ListBaseUpgrade::Read(element);
  // The failures name the file along with the restaurant.
  ListBaseUpgrade restaurant = built;
  // Just the copy used for messages gets the longer id. The kitchen must be built from the
  // unchanged one, because WithKitchen instantiates the prefab by that id.
  restaurant.id = fmt::format("{}: {}", element.source.file, built.id);
  WithKitchenAt(built, 0, [&](KitchenManager& kitchen) {
    CheckLooks(report, restaurant, kitchen.art);
    CheckMenu(report, restaurant, kitchen.idFoodOder);
    CheckWiring(report, kitchen);
    report.Expect(kitchen.idFoodOder.size() >= kLeastDishes, "{}: the menu must have {} or more dishes, not {}",
                  restaurant.id, kLeastDishes, kitchen.idFoodOder.size());
    // The food names matter to restaurants with ovens alone; the others may leave them out.
    if (!kitchen.kitchenFireInstanceServes.empty()) {
      for (const std::string_view food : kOvenFoods) {
        report.Expect(restaurant.Food(std::string(food)) != nullptr, "{}: a restaurant with ovens needs the food {}",
                      restaurant.id, food);
      }
    }
    // An event's own restaurant has no upgrade scene.
    if (restaurant.world >= 0) CheckSpots(report, restaurant, kitchen.node());
  });
  // WithKitchen does not call the callback when there are problems, so a restaurant that failed to
  // build has run none of the checks above. This is where that becomes a failure.
  report.ExpectNoProblems();
}

/// An automatic kitchen (not in limit mode) gains a slot with each upgrade.
void CheckAutomaticSlots(Report& report, const engine::Element& element) {
  // The kitchen is built anew for each upgrade level, and the active slots and counters are
  // counted: one of each at level 0, three at level 2. Counters are held to the same number as
  // slots.
  const ListBaseUpgrade restaurant = ListBaseUpgrade::Read(element);
  for (int level = 0; level <= kTopUpgrade; ++level) {
    WithKitchenAt(restaurant, level, [&](KitchenManager& kitchen) {
      for (const auto& automatic : kitchen.kitchenAutoControls) {
        // Limit mode does not follow the rule of one slot per level.
        if (automatic->isLimit) continue;
        const auto shown = [](const auto& places) {
          return std::ranges::count_if(places, [](const auto& place) { return place->node().activeSelf(); });
        };
        const auto open = shown(automatic->slots);
        report.Expect(open == level + 1, "{}: {}: {} must have {} slots at upgrade level {}, not {}",
                      element.source.file, restaurant.id, automatic->baseKitchen, level + 1, level, open);
        const auto counters = shown(automatic->spaceKitchens);
        report.Expect(counters == level + 1, "{}: {}: {} must have {} counters at upgrade level {}, not {}",
                      element.source.file, restaurant.id, automatic->baseKitchen, level + 1, level, counters);
      }
    });
  }
}

/// Whether a food can be had when it opens: of each kind of station that works with it, one is open by then.
void CheckStationsOpen(Report& report, const engine::Element& element) {
  const ListBaseUpgrade restaurant = ListBaseUpgrade::Read(element);
  // Foods that open together share one build of the kitchen, and the map puts the levels in rising
  // order.
  std::map<int, std::vector<const BaseFood*>> opening;
  for (const BaseFood& food : restaurant.baseFoods) opening[food.levelUnlock].push_back(&food);
  for (const auto& [level, foods] : opening) {
    // Here the level index is the real one, unlike in AllAt, so stations that open later stay
    // inactive. Upgrades are left at 0, as a player may have bought none by then.
    StationTables tables{.levelUnlock = level};
    for (const Upgradable* item : restaurant.Items()) tables.levels[item->id] = 0;
    WithKitchen(restaurant, tables, [&](KitchenManager& kitchen) {
      for (const BaseFood* food : foods) {
        // A kind of station that never works with the food passes. If two counters hold it, one
        // open counter is enough; if both are closed, the food could be ordered before it can be
        // served.
        const auto expect = [&](const auto& stations, std::string_view kind) {
          bool used = false;
          bool open = false;
          for (const auto& station : stations) {
            if (station->baseFood != food->id) continue;
            used = true;
            open |= station->activeSelf();
          }
          report.Expect(!used || open, "{}: {}: {} opens at level index {}, before its {}", element.source.file,
                        restaurant.id, food->id, level, kind);
        };
        expect(kitchen.kitchenFires, "fire kitchen");
        expect(kitchen.kitchenAutoControls, "automatic kitchen");
        expect(kitchen.kitchenAutoMultiSpaces, "multi-space kitchen");
        expect(kitchen.spaceKitchenFireToOders, "counter");
        expect(kitchen.addOnToKitchenFires, "ingredient button");
        expect(kitchen.addOnToSpaces, "topping button");
        expect(kitchen.addOnToKitchenAutos, "automatic kitchen's button");
        expect(kitchen.addOnToSpaceMultiToCustomers, "plate button");
        expect(kitchen.addonToAddonKitchenInstanceServes, "board button");
      }
    });
  }
}

/// The kinds of station that a restaurant has, so that the game can be seen to use each somewhere.
void AddStationKinds(KitchenManager& kitchen, std::set<std::string>& kinds) {
  using enum KitchenFireControl::CookType;
  // The lookup below uses at(), which throws for a cook type without an entry, so a new type needs
  // a name here.
  const std::map<KitchenFireControl::CookType, std::string> fire{{None, "plain kitchen"},
                                                                 {MustClean, "must-clean kitchen"},
                                                                 {CanReplayCook, "replay kitchen"},
                                                                 {CookSecond, "second-food kitchen"}};
  for (const auto& kitchen_fire : kitchen.kitchenFires) kinds.insert(fire.at(kitchen_fire->cookType));
  for (const auto& automatic : kitchen.kitchenAutoControls) {
    // An automatic kitchen counts under one of these two names, and may count as a feeding one
    // besides.
    kinds.insert(automatic->isLimit ? "limit-mode automatic kitchen" : "automatic kitchen");
    // Its counters hand their portions on to fire counters instead of to the customers.
    if (std::ranges::any_of(automatic->spaceKitchens, [](const auto& counter) { return !counter->slotspace.empty(); }))
      kinds.insert("feeding automatic kitchen");
  }
  for (const auto& button : kitchen.addOnToSpaces) {
    if (dynamic_cast<NewAddOnToSpaceKitchenFireHalloween*>(button.get())) kinds.insert("halloween colour button");
  }
  for (const auto& counter : kitchen.spaceKitchenFireToOders) {
    if (dynamic_cast<NewSpaceKitchenFireToOder*>(counter.get())) kinds.insert("collecting counter");
  }
  if (!kitchen.kitchenAutoMultiSpaces.empty()) kinds.insert("multi-space kitchen");
  if (!kitchen.spaceMultAddOnToCustomers.empty()) kinds.insert("plate");
  if (!kitchen.kitchenFireInstanceServes.empty()) kinds.insert("oven");
  if (!kitchen.addOnKitchenInstanceServes.empty()) kinds.insert("oven board");
  if (!kitchen.spaceKitchenInstanceServes.empty()) kinds.insert("warming counter");
  if (!kitchen.node().GetAllInChildren<MoveObject>().empty()) kinds.insert("mover");
}

void CheckAllRestaurants(Report& report) {
  // Shared by all restaurants, as a kind needs to turn up in just one of them.
  std::set<std::string> kinds;
  for (const engine::Element* element : engine::Declarations("restaurant")) {
    CheckRestaurant(report, *element);
    CheckAutomaticSlots(report, *element);
    CheckStationsOpen(report, *element);
    // Builds the kitchen once more at level 0, because the earlier callbacks have ended and their
    // kitchens are gone.
    WithKitchenAt(ListBaseUpgrade::Read(*element), 0,
                  [&](KitchenManager& kitchen) { AddStationKinds(kitchen, kinds); });
  }
  for (const char* kind :
       {"plain kitchen", "must-clean kitchen", "replay kitchen", "second-food kitchen", "automatic kitchen",
        "feeding automatic kitchen", "limit-mode automatic kitchen", "multi-space kitchen", "collecting counter",
        "halloween colour button", "plate", "oven", "oven board", "warming counter", "mover"}) {
    // These names must match the ones in AddStationKinds letter for letter. A new kind has to be
    // added in both places, or its absence goes unnoticed.
    report.Expect(kinds.contains(kind), "assets/restaurants: no restaurant has a {}", kind);
  }
}

// Needs a running game for the pictures, so a failed launch ends the check after one failure.
void DrawRestaurants(const CheckOptions& options, Report& report) {
  Driver driver;
  const Outcome launched = driver.Launch({});
  report.Expect(static_cast<bool>(launched), "{}", launched.error);
  if (!launched) return;

  for (const engine::Element* element : engine::Declarations("restaurant")) {
    const ListBaseUpgrade restaurant = ListBaseUpgrade::Read(*element);
    if (!options.Wants(restaurant.id)) continue;
    CheckRestaurant(report, *element);
    // Without an output folder the loop does not run at all, and the restaurant is just checked.
    for (int level = 0; level <= kTopUpgrade && !options.out.empty(); ++level) {
      WithKitchenAt(restaurant, level, [&](KitchenManager& kitchen) {
        LayOutFood(kitchen);
        driver.Wait(1);
        std::filesystem::create_directories(options.out);
        // Taken inside the callback, since the restaurant is destroyed when it returns. The names
        // count looks from 1, so upgrade level 0 is saved with "-1.png".
        const Outcome shot = driver.Shot(options.out / fmt::format("{}-{}.png", restaurant.id, level + 1));
        report.Expect(static_cast<bool>(shot), "{}", shot.error);
      });
      // Collects the problems of this look before the next one is built, so that they do not keep
      // its callback from running.
      report.ExpectNoProblems();
    }
  }
}

// The two cover different ground: the rule tests slots per upgrade, opening levels and station
// kinds, which the "restaurants" check does not repeat.
const AssetRule kRule(CheckAllRestaurants);
const Check kRestaurants("restaurants",
                         "Every restaurant is soundly wired; with --out, draws each at its three looks, with its menu",
                         DrawRestaurants);

}  // namespace

void WithKitchen(const ListBaseUpgrade& restaurant, StationTables tables,
                 const std::function<void(KitchenManager&)>& look) {
  engine::Node& root = engine::Instantiate(restaurant.id, engine::SceneRoot());
  // The callback is skipped if the prefab has no KitchenManager or the engine has reported
  // problems, as a half-built kitchen could break the code that looks at it. Callers cannot count
  // on it having run.
  if (auto* kitchen = root.Get<KitchenManager>(); kitchen && !engine::HasProblems()) {
    // Display must come before the callback, for it applies the tables that decide which stations
    // are open and at what level.
    kitchen->Display(std::move(tables));
    look(*kitchen);
  }
  // Reached whether or not the callback ran, so a restaurant that failed to build is cleared away
  // too.
  root.SetActive(false);
  root.Destroy();
}

}  // namespace zaffrin
