/*
 * Turns a `<restaurant>` element into lists of foods, kitchens and spaces, and finds items in them
 * by id. `Read` sends each child to `ReadItem`, which fills what the three kinds share; kitchens
 * and spaces then get their extra fields. Lookups return pointers into the lists, so the lists
 * must not change while such a pointer is in use.
 */
#include "core/tables/restaurant_tables.h"

#include <algorithm>
#include <filesystem>

#include "core/tables/table_row.h"

namespace zaffrin {

namespace {

// Levels 0 to 2 make three sets of figures, but only two prices, one for each step between levels.
constexpr int kUpgradeLevels = kTopUpgrade + 1;

template <class Item>
Item ReadItem(TableRow& row) {
  Item item;
  item.id = row.Required<std::string>("id");
  item.nameObj = row.Required<std::string>("name");
  item.levelUnlock = row.Optional<int>("unlock");

  const auto prices = row.List<int>("price", kTopUpgrade);
  const auto recommended = row.List<int>("recommend", kTopUpgrade);
  const auto times = row.List<int>("time", kUpgradeLevels);
  const auto slots = row.List<int>("slots", kUpgradeLevels);
  const auto values = row.List<int>("value", kUpgradeLevels);
  for (int level = 0; level < kUpgradeLevels; ++level) {
    std::vector<int> infos = {times[level], slots[level], values[level]};
    // An item whose largest figure at a level is 0 has no figures there. Callers must check that
    // `infos` is not empty before they index it.
    if (std::ranges::max(infos) == 0) infos.clear();
    // The top level has no next one to buy, so its price and recommendation are 0. The test also
    // keeps index 2 from being used on lists that were asked for with two entries.
    const bool top = level == kTopUpgrade;
    item.item.push_back({top ? 0 : prices[level], top ? 0 : recommended[level], infos});
  }
  return item;
}

BaseKitchen ReadKitchen(TableRow& row) {
  auto kitchen = ReadItem<BaseKitchen>(row);
  kitchen.idAddon = row.Optional<std::string>("addon");
  kitchen.timeFire = row.Optional<float>("burn");
  kitchen.timeFood1 = row.Optional<float>("first");
  kitchen.timeCanServer = row.List<float>("hold", kUpgradeLevels);
  kitchen.countClean = row.List<float>("clean", kUpgradeLevels);
  return kitchen;
}

// A linear search. If an id occurs twice, the first item is found.
template <class Item>
const Item* FindById(const std::vector<Item>& items, std::string_view id) {
  const auto found = std::ranges::find(items, id, &Item::id);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

ListBaseUpgrade ListBaseUpgrade::Read(const engine::Element& restaurant) {
  ListBaseUpgrade tables;
  tables.id = std::filesystem::path(restaurant.source.file).stem();
  // Without a "world" the defaults stay, and -1 marks an event's restaurant. With one, "number" is
  // needed too; a failure is reported, and the items are still read.
  if (restaurant.Find("world") &&
      !(engine::Parse(restaurant["world"], tables.world) && engine::Parse(restaurant["number"], tables.number))) {
    engine::ReportProblem(restaurant.source, "a restaurant's world and number must be whole numbers");
  }
  for (const engine::Element& child : restaurant.children) {
    // Other tags are skipped before a `TableRow` is made for them.
    if (child.tag != "food" && child.tag != "kitchen" && child.tag != "space") continue;
    TableRow row(child);
    if (child.tag == "food") {
      tables.baseFoods.push_back(ReadItem<BaseFood>(row));
    } else if (child.tag == "kitchen") {
      tables.baseKitchens.push_back(ReadKitchen(row));
    } else {
      tables.baseSpaces.emplace_back(ReadItem<BaseSpace>(row)).idKitchen = row.Optional<std::string>("kitchen");
    }
  }
  return tables;
}

const BaseKitchen* ListBaseUpgrade::Kitchen(std::string_view item) const { return FindById(baseKitchens, item); }
const BaseFood* ListBaseUpgrade::Food(std::string_view item) const { return FindById(baseFoods, item); }
const BaseSpace* ListBaseUpgrade::Space(std::string_view item) const { return FindById(baseSpaces, item); }

// The pointers lead into this object's own lists, so they must not be kept longer than it.
std::vector<const Upgradable*> ListBaseUpgrade::Items() const {
  std::vector<const Upgradable*> items;
  for (const BaseFood& food : baseFoods) items.push_back(&food);
  for (const BaseKitchen& kitchen : baseKitchens) items.push_back(&kitchen);
  for (const BaseSpace& space : baseSpaces) items.push_back(&space);
  return items;
}

}  // namespace zaffrin
