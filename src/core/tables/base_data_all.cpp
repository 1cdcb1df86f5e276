/*
 * Builds the game's tables from declared elements and level files, and answers lookups in them.
 * The constructor reads the worlds before the restaurants, because each world's stages set aside
 * the places that its restaurants fill; level files that no world uses come last, as event levels.
 * Lookups search the worlds first and then the event lists. Apart from the tables, `Pool` and
 * `DePool` recycle nodes through lists kept by pool name, so a node must go back under the name it
 * was taken with.
 */
#include "core/tables/base_data_all.h"

#include <algorithm>
#include <filesystem>

#include "core/tables/table_row.h"
#include "engine/derived_scene.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace zaffrin {

namespace {

// Levels run from 0 to `kTopCustomerLevel`, hence one more than the top. Gem prices are listed per
// step up, so that list is one shorter.
constexpr int kCustomerLevels = kTopCustomerLevel + 1;
constexpr int kAvatarFrames = 8;

/// Reads a row's id, which must be its place in the table.
int ReadId(TableRow& row, size_t place) {
  const int id = static_cast<int>(place);
  if (row.Required<int>("id") != id) row.Complain("id", fmt::format("must be {}, its place in the table", id));
  return id;
}

// Every picture starts as the row's `art`; the three special ones are then replaced, so `fill` has
// to come first.
BaseGold ReadCoin(TableRow& row) {
  BaseGold gold{.nameGold = row.Required<std::string>("name")};
  gold.sprImg_coin.fill(row.Picture("art"));
  gold.sprImg_coin[BaseGold::kPile] = row.Picture("pile");
  gold.sprImg_coin[BaseGold::kReelSymbol] = row.Picture("reel");
  gold.sprImg_coin[BaseGold::kPriceDoubler] = row.Picture("doubler");
  return gold;
}

/// Adds one restaurant's stages. Each runs to the world's end until the next one cuts it short.
void ReadStages(TableRow& row, DataBaseWorldMap& world) {
  const int restaurant = row.Required<int>("restaurant");
  // Each row adds one entry to `baseUpgrade`, so the next number is its size plus 1: after two
  // restaurants, the row must say 3.
  if (restaurant != std::ssize(world.baseUpgrade) + 1) row.Complain("restaurant", "must count up from 1");
  world.baseUpgrade.emplace_back();
  for (const int first : row.Required<std::vector<int>>("first")) {
    // Ends the previous stage just before this one, even if it belongs to the restaurant before.
    // In a world of 40 levels, first levels 0, 10 and 25 give the stages 0 to 9, 10 to 24 and 25
    // to 39.
    if (!world.structMap.empty()) world.structMap.back().maxLevel = first - 1;
    world.structMap.push_back(
        {.indexScenes = restaurant, .countTickit = first, .minLevel = first, .maxLevel = world.listBaseMap.size() - 1});
  }
}

}  // namespace

engine::PerRun<BaseDataAll> BaseDataAll::instance;

BaseDataAll::BaseDataAll() {
  ReadBoosters();
  ReadCustomers();
  ReadWorlds();
  ReadRestaurants();
  for (const std::string& file : engine::ListAssets("levels", ".xml")) {
    const std::string name = std::filesystem::path(file).stem();
    // For a folder that no world uses, `Levels` returns its fallback, whose name differs, and the
    // file is added as an event folder. The worlds must have been read by now, or their folders
    // would be added as well.
    if (Levels(name).name() != name) event_levels_.emplace_back(name);
  }
}

void BaseDataAll::ReadBoosters() {
  for (const engine::Element* element : engine::Declarations("booster")) {
    TableRow row(*element);
    // The size before the push is the new row's place, so ids count up from 0 without gaps.
    baseBoosters.push_back({.id = ReadId(row, baseBoosters.size()),
                            .id_Fly = row.Required<int>("fly"),
                            ._name = row.Required<std::string>("name"),
                            .title = row.Required<std::string>("title"),
                            ._detail = row.Optional<std::string>("detail"),
                            ._sprite = row.Picture("art"),
                            .level_unlock = row.Optional<int>("unlock"),
                            .price = row.Optional<int>("price")});
    const BaseBooster& booster = baseBoosters.back();
    // A repeated name leaves the first booster in the lookup by name, while both stay in
    // `baseBoosters`.
    if (!ListBaseBooster.emplace(booster._name, booster).second) row.Complain("name", "is used twice");
  }
}

void BaseDataAll::ReadCustomers() {
  for (const engine::Element* element : engine::Declarations("customer")) {
    TableRow row(*element);
    const int id = ReadId(row, listBaseCustomer.size());
    // The id is padded to two digits: customer 3 gets the skin "customers/03" and the shop icon
    // "customers/03/shop".
    const std::string skin = fmt::format("customers/{:02}", id);
    listBaseCustomer.push_back({.id = id,
                                .nameCustomer = fmt::format("customer_{:02}", id),
                                .piece_unlock = row.Required<int>("pieces"),
                                .type_unlock = row.Required<std::string>("from"),
                                .type_favorite = row.Optional<std::string>("badge"),
                                .skin = skin,
                                .iconShop = {skin + "/shop"},
                                .avaShop = {skin + "/avatar"},
                                .idtile = fmt::format("customer_{:02}_about", id),
                                .WaittingTime = row.List<int>("patience", kCustomerLevels),
                                .MaxTip = row.List<int>("tip", kCustomerLevels)});
  }
  for (const engine::Element* element : engine::Declarations("customer-levels")) {
    TableRow row(*element);
    pieceToUpgrade = row.List<int>("pieces", kCustomerLevels);
    priceUpgardeCustomer = row.List<int>("gems", kTopCustomerLevel);
    for (const std::string& frame : row.List<std::string>("frames", kAvatarFrames)) KhungAva.push_back({frame});
  }
}

void BaseDataAll::ReadWorlds() {
  for (const engine::Element* element : engine::Declarations("world")) {
    TableRow row(*element);
    ReadId(row, listBaseDataWorldMap.size());
    NameCity.push_back(row.Required<std::string>("city"));
    DataBaseWorldMap& world = listBaseDataWorldMap.emplace_back();
    world.nameData = row.Optional<std::string>("prefix");
    // At least one level is assumed, so that the last stage's end, the size minus 1, cannot fall
    // below 0.
    world.listBaseMap = LevelFolder(row.Required<std::string>("folder"), std::max(row.Required<int>("levels"), 1));
    for (const engine::Element& child : element->children) {
      TableRow part(child);
      if (child.tag == "coin") baseGold.push_back(ReadCoin(part));
      if (child.tag == "stages") ReadStages(part, world);
    }
    // `baseGold` runs parallel to the worlds, so both must have the same size after each world. A
    // missing or second coin breaks this, and can make the worlds after it be reported too.
    if (world.structMap.empty() || baseGold.size() != listBaseDataWorldMap.size()) {
      engine::ReportProblem(element->source, "a world needs one <coin> and its <stages>");
    }
  }
}

void BaseDataAll::ReadRestaurants() {
  for (const engine::Element* element : engine::Declarations("restaurant")) {
    ListBaseUpgrade restaurant = ListBaseUpgrade::Read(*element);
    // A negative world marks an event's restaurant, which has no place in the worlds' table and
    // gets no upgrade scene here.
    if (restaurant.world < 0) {
      event_restaurants_.push_back(std::move(restaurant));
      continue;
    }
    const size_t world = restaurant.world;
    // Numbers count from 1 and places from 0. Number 0 wraps round to a huge unsigned value, which
    // the range test below refuses.
    const size_t place = restaurant.number - 1;
    // The range tests come first because the last test indexes with both values. A place is free
    // while its id is empty, so a second restaurant with the same world and number is reported and
    // dropped.
    if (world >= listBaseDataWorldMap.size() || place >= listBaseDataWorldMap[world].baseUpgrade.size() ||
        !listBaseDataWorldMap[world].baseUpgrade[place].id.empty()) {
      engine::ReportProblem(element->source, "the worlds' table has no free place with this world and number");
      continue;
    }
    // Declared before the move below, which may leave `restaurant.id` empty.
    engine::DeclareScene(listBaseDataWorldMap[world].UpgradeScene(restaurant.number), "upgrade_scene",
                         {{"restaurant", restaurant.id}, {"indexUpgrade", std::to_string(place)}}, element->source);
    listBaseDataWorldMap[world].baseUpgrade[place] = std::move(restaurant);
  }
}

const ListBaseUpgrade* BaseDataAll::FindRestaurant(std::string_view id) const {
  // Places that no restaurant has filled have an empty id, so an empty search would otherwise
  // match one of them.
  if (id.empty()) return nullptr;
  for (const DataBaseWorldMap& world : listBaseDataWorldMap) {
    const auto found = std::ranges::find(world.baseUpgrade, id, &ListBaseUpgrade::id);
    if (found != world.baseUpgrade.end()) return &*found;
  }
  const auto found = std::ranges::find(event_restaurants_, id, &ListBaseUpgrade::id);
  return found == event_restaurants_.end() ? nullptr : &*found;
}

const LevelFolder& BaseDataAll::Levels(std::string_view folder) const {
  for (const DataBaseWorldMap& world : listBaseDataWorldMap) {
    if (world.listBaseMap.name() == folder) return world.listBaseMap;
  }
  static const LevelFolder kNone({}, engine::Element());
  const auto found = std::ranges::find(event_levels_, folder, &LevelFolder::name);
  return found == event_levels_.end() ? kNone : *found;
}

// Hands out the node that has waited longest under `poolName`, or a new copy of `obj` when none is
// left. `obj` plays no part when a node is reused.
engine::Node& BaseDataAll::Pool(const engine::Node& obj, const std::string& poolName, engine::Node& trs) {
  auto& waiting = listPool[poolName];
  engine::Ref<engine::Node> copy;
  // The pool outlives every scene, so it may begin with objects that went with theirs.
  for (; !copy && !waiting.empty(); waiting.pop_front()) copy = waiting.front();
  // The loop also removes the node that it settles on, so a node in use is no longer in the
  // waiting list.
  if (copy) {
    copy->SetParent(trs);
  } else {
    copy = &obj.Copy(trs);
    copy->SetName(poolName);
  }
  copy->SetActive(true);
  return *copy;
}

void BaseDataAll::DePool(engine::Node& obj, const std::string& poolName) {
  // An inactive node may already be waiting, and listing it twice would hand it to two users. A
  // node must therefore still be active when it is returned, or it is not pooled.
  if (!obj.activeSelf()) return;
  listPool[poolName].push_back(&obj);
  obj.SetActive(false);
}

void BaseDataAll::LikeMe() { platform::Device().OpenLink(platform::Settings().Text(platform::Setting::FanPageUrl)); }

}  // namespace zaffrin
