// What the game's rules assume of the boosters, the customers, the worlds and the restaurants' upgrades.

#include <algorithm>
#include <set>

#include "check/check.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "core/text/custom_localization.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "level/game_manager.h"

namespace zaffrin {
namespace {

// Shared by the booster, customer and world checks. The report carries the picture's name but no
// file or row, so the name is what there is to search the tables for.
void ExpectPicture(Report& report, const engine::Sprite& picture) {
  report.Expect(engine::Exists(picture), "the tables name the unknown picture \"{}\"", picture.name);
}

// The counterpart of ExpectPicture for text keys: CustomLocalization is asked for the key, and an
// unknown one is reported as written in the table.
void ExpectText(Report& report, const std::string& key) {
  report.Expect(CustomLocalization::Exists(key), "the tables name the unknown text \"{}\"", key);
}

// Checks the table as a whole first, then row by row. The two sets outlive the loop so that each
// row is compared with all the rows before it.
void CheckBoosters(Report& report) {
  using namespace StringData;
  const std::string file = FileOf("booster");
  const std::vector<BaseBooster>& boosters = Tables().baseBoosters;
  // Ids count from 0, so a table that ends with ItemInfinitHeart has one row more than that id.
  // The size is tested first, which keeps back() from being called on an empty table.
  report.Expect(boosters.size() == ItemInfinitHeart + 1 && boosters.back()._name == StringInfinityHeart,
                "{}: the boosters must be the reward kinds up to \"{}\"", file, StringInfinityHeart);
  // The lessons, the shop's rows and the map's gifts are placed for these levels.
  std::map<int, int> opens_at{{ItemBurnProofer, 11}, {ItemCandyRain, 17}, {Itemx2Coin, 26},
                              {ItemCrazyCombo, 31},  {ItemInstaCook, 35}, {ItemAutoServe, 38}};
  std::set<int> icons;
  std::set<std::string> names;
  for (const BaseBooster& booster : boosters) {
    // Ids up to ItemCandyRain are the usable ones. SwapIndex must turn such a booster's name back
    // into its own id, and must give -1 for the names after it. Only usable boosters need a detail
    // text.
    const bool usable = booster.id <= ItemCandyRain;
    // insert().second is false when the name is already in the set, so the second of two equal
    // names is the one reported.
    report.Expect(names.insert(booster._name).second, "{}: booster {} has another one's name", file, booster.id);
    report.Expect(SwapIndex(booster._name) == (usable ? booster.id : -1), "{}: booster {} has the wrong name", file,
                  booster.id);
    // operator[] adds a 0 for an id that the map lacks, so a booster not listed in opens_at must
    // have a level_unlock of 0.
    report.Expect(booster.level_unlock == opens_at[booster.id], "{}: booster {} must open at {}", file, booster.id,
                  opens_at[booster.id]);
    report.Expect(icons.insert(booster.id_Fly).second, "{}: booster {} flies another one's icon", file, booster.id);
    ExpectPicture(report, booster._sprite);
    ExpectText(report, booster.title);
    if (usable) ExpectText(report, booster._detail);
  }
  // The candy lesson gives three and the shop sells them at this price.
  constexpr int kThreeCandies = 38;
  // The size comes first so that a short table is reported here instead of being indexed past its
  // end.
  report.Expect(boosters.size() > ItemCandyRain && boosters[ItemCandyRain].price == kThreeCandies,
                "{}: three candies must cost {} gems", file, kThreeCandies);
}

// Ties the customer table to two fixed lists of ids: those owned from the start and those given by
// an offer. A change to either group in the table needs the matching change here.
void CheckCustomers(Report& report) {
  const std::set<int> owned{1, 2, 7, 8, 9, 10};
  // An offer gives each of these with 30 pieces at most, which must be enough to own it.
  const std::set<int> offered{15, 17, 18, 25, 27, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  constexpr int kPiecesOffered = 30;
  constexpr size_t kLeast = 43;
  constexpr size_t kLevels = 6;
  constexpr size_t kFrames = 8;
  const std::string file = FileOf("customer");

  const std::vector<BaseCustomer>& customers = Tables().listBaseCustomer;
  report.Expect(customers.size() >= kLeast, "{}: there must be {} or more customers, not {}", file, kLeast,
                customers.size());
  for (int index = 0; index < std::ssize(customers); ++index) {
    const BaseCustomer& customer = customers[index];
    const int id = customer.id;
    // Ids must equal row numbers, since customers are looked up by using an id as an index, as is
    // done for the first owned customer below.
    report.Expect(id == index, "{}: customer {} must have the id {}", file, index, index);
    report.Expect(customer.WaittingTime.size() == kLevels && customer.MaxTip.size() == kLevels,
                  "{}: customer {} needs {} patience and {} tip values", file, id, kLevels, kLevels);
    // Owned customers must cost exactly 0 pieces and all others more than 0, so a negative count
    // fails for both groups.
    report.Expect(owned.contains(id) ? customer.piece_unlock == 0 : customer.piece_unlock > 0,
                  "{}: customer {} {} be owned from the start", file, id, owned.contains(id) ? "must" : "must not");
    // A cost of 30 pieces passes and 31 fails. Customers outside the offer may cost any number.
    report.Expect(!offered.contains(id) || customer.piece_unlock <= kPiecesOffered, "{}: customer {} costs too much",
                  file, id);
    // is_sorted accepts equal neighbours: 3, 3, 4 passes, while 4, 3 fails. A level may therefore
    // leave a value unchanged but not lower it.
    report.Expect(std::ranges::is_sorted(customer.WaittingTime) && std::ranges::is_sorted(customer.MaxTip),
                  "{}: customer {} gets worse with a level", file, id);
    // std::set keeps its ids in ascending order, so *owned.begin() is 1. Customer 1 is the
    // yardstick for the other owned ones, at the second entry of both lists.
    if (owned.contains(id) && *owned.begin() < std::ssize(customers) && customer.WaittingTime.size() > 1 &&
        customer.MaxTip.size() > 1) {
      const BaseCustomer& first = customers[*owned.begin()];
      report.Expect(customer.WaittingTime[1] == first.WaittingTime[1] && customer.MaxTip[1] == first.MaxTip[1],
                    "{}: customer {} must start with the bonuses of customer {}", file, id, first.id);
    }
    ExpectPicture(report, customer.iconShop);
    ExpectPicture(report, customer.avaShop);
    ExpectText(report, customer.nameCustomer);
    ExpectText(report, customer.idtile);
  }
  // The loop above sees only rows that exist. With nine rows, ids 0 to 8, it would say nothing of
  // the owned customers 9 and 10; this loop reports them.
  for (const int id : owned) {
    report.Expect(id < std::ssize(customers), "{}: customer {} must be owned from the start", file, id);
  }
  // Six levels have five steps between them, hence one gem price fewer than piece counts.
  report.Expect(Tables().pieceToUpgrade.size() == kLevels && Tables().priceUpgardeCustomer.size() == kLevels - 1 &&
                    Tables().KhungAva.size() == kFrames,
                "{}: <customer-levels> needs {} piece counts, {} gem prices and {} frames", FileOf("customer-levels"),
                kLevels, kLevels - 1, kFrames);
  for (const engine::Sprite& frame : Tables().KhungAva) ExpectPicture(report, frame);
  report.figures["customers"] = customers.size();
}

/// The file that declares a scene.
std::string SceneFile(std::string_view name) {
  // Searches the scene declarations one by one for the name. The fallback after the loop is plain
  // text, so a message can be built even when nothing matches.
  for (const engine::Element* scene : engine::Declarations("scene")) {
    if ((*scene)["name"] == name) return std::string(scene->source.file);
  }
  return "no file";
}

// Restaurants are numbered from 1 in the scene names but from 0 in indexUpgrade: the scene of
// restaurant 3 must hold 2. CheckWorlds calls this once for each world.
void CheckScenes(Report& report, const std::string& file, int w, const DataBaseWorldMap& world) {
  for (int number = 1; number <= std::ssize(world.baseUpgrade); ++number) {
    const std::string level = world.LevelScene(number);
    const std::string upgrade = world.UpgradeScene(number);
    report.Expect(engine::HasScene(level) && level.find("Restaurent") != level.npos,
                  "{}: world {}'s level scene \"{}\" must be a scene whose name holds \"Restaurent\"", file, w, level);
    // A missing scene has just been reported, so it is not opened.
    if (engine::HasScene(level)) {
      // The scene reads its restaurant's upgrades by this index.
      engine::Examine(level, [&](engine::Node& root) {
        for (const GameManager* game : root.GetAllInChildren<GameManager>()) {
          report.Expect(game->indexUpgrade == number - 1, "{}: scene \"{}\": its indexUpgrade must be {}, not {}",
                        SceneFile(level), level, number - 1, game->indexUpgrade);
        }
      });
    }
    report.Expect(engine::HasScene(upgrade) && upgrade.find("Restaurent") == upgrade.npos,
                  "{}: world {}'s upgrade scene \"{}\" must be a scene whose name lacks \"Restaurent\"", file, w,
                  upgrade);
  }
}

void CheckWorlds(Report& report) {
  const std::string file = FileOf("world");
  const std::vector<DataBaseWorldMap>& worlds = Tables().listBaseDataWorldMap;
  report.Expect(worlds.size() == 5, "{}: there must be five worlds", file);
  // Despite its name, max_index_world is held to the number of worlds and not to the last index:
  // five worlds need 5, not 4.
  report.Expect(User().max_index_world == std::ssize(worlds), "{}: the player's save must count {} worlds", file,
                worlds.size());
  for (int w = 0; w < std::ssize(worlds); ++w) {
    const DataBaseWorldMap& world = worlds[w];
    const int levels = w == 0 ? 115 : 120;
    report.Expect(world.listBaseMap.size() == levels, "{}: world {} must have {} levels", file, w, levels);
    report.Expect(world.listBaseMap.name() == fmt::format("World{}", w + 1), "{}: world {} has the wrong folder", file,
                  w);
    // Compares two truth values, so it fails both ways: when world 0 has a prefix and when a later
    // world has none.
    report.Expect(world.nameData.empty() == (w == 0), "{}: world {}: only the first world has no prefix", file, w);
    report.Expect(world.baseUpgrade.size() == 3, "{}: world {} must have three restaurants", file, w);
    report.Expect(world.structMap.size() >= 12 && world.structMap[0].minLevel == 0,
                  "{}: world {} must have 12 or more stages, from level 0 on", file, w);
    for (int s = 0; s < std::ssize(world.structMap); ++s) {
      const LimitLevel& stage = world.structMap[s];
      // Both ends belong to the stage, so a difference of 2 means three levels: 0 to 2 is levels
      // 0, 1 and 2.
      report.Expect(stage.maxLevel - stage.minLevel >= 2, "{}: world {}: the stage at {} has under three levels", file,
                    w, stage.minLevel);
      report.Expect(stage.countTickit == stage.minLevel, "{}: world {}: the stage at {} must need {} keys", file, w,
                    stage.minLevel, stage.minLevel);
      // A stage that ends at 9 must be followed by one that starts at 10. As the first starts at
      // 0, the stages cover the levels with neither gap nor overlap.
      report.Expect(s == 0 || world.structMap[s - 1].maxLevel + 1 == stage.minLevel,
                    "{}: world {}: the stage at {} must follow the one before it", file, w, stage.minLevel);
    }
    CheckScenes(report, file, w, world);
    ExpectText(report, Tables().NameCity[w]);
    for (const engine::Sprite& coin : Tables().baseGold[w].sprImg_coin) ExpectPicture(report, coin);
    ++report.figures["worlds"];
  }
  // Each world has a coin of its own.
  std::map<std::string, int> coins;
  for (int w = 0; w < std::ssize(worlds) && w < std::ssize(Tables().baseGold); ++w) {
    for (const int picture : {BaseGold::kCoin, BaseGold::kPile, BaseGold::kReelSymbol, BaseGold::kPriceDoubler}) {
      const std::string& name = Tables().baseGold[w].sprImg_coin[picture].name;
      // emplace keeps an existing entry and returns it, so at->second is the first world that used
      // the picture. Repeating a picture within one world passes; using it again in another is
      // reported.
      const auto [at, own] = coins.emplace(name, w);
      report.Expect(own || at->second == w, "{}: world {} shares the coin picture \"{}\" with world {}", file, w, name,
                    at->second);
    }
  }
  // The checks below read worlds[0], which an empty table does not have.
  if (worlds.empty()) return;
  // The map's art, the music and the texts of the cities are made for this order.
  for (const auto& [w, city] : {std::pair{1, "Rome"}, {2, "Tokyo"}}) {
    report.Expect(w >= std::ssize(worlds) || worlds[w].nameData == city, "{}: world {} must be {}", file, w, city);
  }
  report.Expect(worlds[0].LevelScene(1) == "Restaurent1" && worlds[0].UpgradeScene(1) == "Upgrade 1",
                "{}: world 0's scenes must be \"Restaurent1\" and \"Upgrade 1\"", file);
  // Stages must need as many keys as their minLevel, so the stage found here must start at 23 or
  // later. One that started at 20 would ask for 20 keys and fail.
  const int cupcake_gate = worlds[0].StageOf(24).countTickit;
  report.Expect(cupcake_gate >= 23, "{}: world 0: the cupcake factory's 23 keys must be needed before level index 24",
                file);
}

// Works for foods, kitchens and spaces alike, as long as the type has id, nameObj, levelUnlock and
// at least two upgrade steps in item.
template <class Item>
void CheckUpgrades(Report& report, const std::string& restaurant, const std::vector<Item>& items) {
  for (const Item& item : items) {
    const auto& [price, recommended, infos] = item.item[0];
    const auto& [next_price, next_recommended, next_infos] = item.item[1];
    ExpectText(report, item.nameObj);
    // An item with no price of its own rises with the one that it is linked to, or with an event's preset.
    if (price == 0) continue;
    // The first recommendation must be later than the opening level, but the second may equal the
    // first: opening at 5 with 6 and 6 passes, with 5 and 6 fails.
    report.Expect(recommended > item.levelUnlock && next_recommended >= recommended && next_price > 0,
                  "{}: {} must be recommended after it opens, one priced upgrade after the other", restaurant, item.id);
  }
}

// Reads each declared restaurant afresh from its element instead of going through Tables(), so
// messages can name the source file.
void CheckRestaurants(Report& report) {
  int event_restaurants = 0;
  for (const engine::Element* element : engine::Declarations("restaurant")) {
    const ListBaseUpgrade restaurant = ListBaseUpgrade::Read(*element);
    const std::string where = fmt::format("{}: {}", element->source.file, restaurant.id);
    // One set serves all that Items() returns, so two items of different kinds may not share an id
    // either.
    std::set<std::string> ids;
    for (const Upgradable* item : restaurant.Items()) {
      report.Expect(ids.insert(item->id).second, "{}: two items are called {}", where, item->id);
    }
    for (const BaseFood& food : restaurant.baseFoods) {
      report.Expect(food.id.find('_') == food.id.npos, "{}: \"_\" in {} would split a dish's id", where, food.id);
    }
    for (const BaseKitchen& kitchen : restaurant.baseKitchens) {
      // An empty idAddon means no addon and passes. Otherwise the id must be found among this same
      // restaurant's foods.
      report.Expect(kitchen.idAddon.empty() || restaurant.Food(kitchen.idAddon), "{}: the addon of {} is no food",
                    where, kitchen.id);
    }
    CheckUpgrades(report, where, restaurant.baseFoods);
    CheckUpgrades(report, where, restaurant.baseKitchens);
    CheckUpgrades(report, where, restaurant.baseSpaces);
    if (restaurant.world == 0 && restaurant.number == 1) {
      report.Expect(restaurant.Kitchen("donutkitchen") && restaurant.Space("donutspace"),
                    "{}: the upgrade lesson needs donutkitchen and donutspace", restaurant.id);
    }
    ++report.figures["restaurants"];
    // A negative world marks a restaurant that belongs to an event and not to the map. Exactly two
    // are expected, so a third is reported just as a missing one is.
    if (restaurant.world < 0) ++event_restaurants;
  }
  report.Expect(event_restaurants == 2,
                "assets/restaurants: the love and halloween events need a restaurant each, not {}", event_restaurants);
}

// The check functions have internal linkage, so these entries are how code outside reaches them. A
// new check in this namespace needs an entry here to be run.
const AssetRule kTableRules[] = {AssetRule(CheckBoosters), AssetRule(CheckCustomers), AssetRule(CheckWorlds),
                                 AssetRule(CheckRestaurants)};

}  // namespace
}  // namespace zaffrin
