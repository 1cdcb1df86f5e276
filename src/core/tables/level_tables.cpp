/*
 * Reads a file of levels into a list indexed by level and tier, and looks tiers up in it.
 * `ReadLevels` goes through the rows once: a preset row is kept by its id, and a tier row is read,
 * linked to a preset and moved to the place that its id names. `LevelFolder` holds the result,
 * reading the file only when a level, or a size not known beforehand, is first asked for. Bad rows
 * are reported through `TableRow` and reading goes on.
 */
#include "core/tables/level_tables.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/tables/base_data_all.h"
#include "core/tables/table_row.h"

namespace zaffrin {

namespace {

// `ReadLevels` makes the list as long as the highest level number, so this also bounds its size.
constexpr int kMostLevels = 999;

using Presets = std::map<std::string, std::shared_ptr<const BaseAutoUpgrade>>;

/// A tier's place, both counted from 0.
struct Place {
  int level;
  int tier;
};

// "12-3" becomes level 11, tier 2. The test for the dash must come first, since the two `substr`
// calls rely on it. Level 0, tier 4 and text that is not a number all give no place.
std::optional<Place> PlaceOf(std::string_view name) {
  const size_t dash = name.find('-');
  int level = 0;
  int tier = 0;
  if (dash == name.npos || !engine::Parse(name.substr(0, dash), level) || !engine::Parse(name.substr(dash + 1), tier) ||
      level < 1 || level > kMostLevels || tier < 1 || tier > kTiers) {
    return std::nullopt;
  }
  return Place{level - 1, tier - 1};
}

// Gives every item of the restaurant the level from "all", then lets "except" replace single ones.
// With "all" at 2 and an exception "ITEM=0", that item is locked and the others are at upgrade
// level 1. An unknown restaurant yields a preset with a scene but no items.
BaseAutoUpgrade ReadPreset(TableRow& row) {
  BaseAutoUpgrade preset;
  preset.nameRestaurant = row.Required<std::string>("scene");
  const int usual = row.Required<int>("all");
  const auto exceptions = row.Optional<std::vector<std::string>>("except");
  const ListBaseUpgrade* restaurant = BaseDataAll::instance->FindRestaurant(row.Required<std::string>("restaurant"));
  if (!restaurant) {
    row.Complain("restaurant", "is no restaurant");
    return preset;
  }

  std::map<std::string_view, int> levels;
  for (const Upgradable* item : restaurant->Items()) levels[item->id] = usual;
  for (const std::string& exception : exceptions) {
    const auto sides = engine::Split(exception, "=");
    // The order of the tests matters: `contains` keeps an unknown id from being added by
    // `levels[...]`, whose keys are views into the restaurant's own ids. The number is parsed
    // straight into the map.
    if (sides.size() != 2 || !levels.contains(sides[0]) || !engine::Parse(sides[1], levels[sides[0]])) {
      row.Complain("except", fmt::format("has \"{}\", which is not ITEM=LEVEL", exception));
    }
  }
  for (const auto& [id, level] : levels) {
    if (level < 0 || level > kTopUpgrade + 1) row.Complain(id, "must be from 0 to 3");
  }

  // An event's own restaurant has world -1, which becomes 0 here so that the index is never
  // negative.
  preset.indexworld = std::max(restaurant->world, 0);
  // The preset points into the restaurant's tables instead of copying them, so those must outlive
  // it.
  for (const auto& food : restaurant->baseFoods) preset.autoUpgradeFood.push_back({&food, levels[food.id]});
  for (const auto& kitchen : restaurant->baseKitchens)
    preset.autoUpgradeKitchen.push_back({&kitchen, levels[kitchen.id]});
  for (const auto& space : restaurant->baseSpaces) preset.autoUpgradeSpace.push_back({&space, levels[space.id]});
  return preset;
}

/// Reads a kind and its amount, such as "gold 120".
template <class Kind>
void ReadMeasure(TableRow& row, std::string_view name, Kind& kind, int& amount) {
  const auto words = row.List<std::string>(name, 2);
  if (!engine::Parse(words[0], kind) || !engine::Parse(words[1], amount))
    row.Complain(name, "needs a kind and a number");
}

std::vector<ListOderChar> ReadOrders(TableRow& row) {
  std::vector<ListOderChar> orders;
  for (std::string& order : row.Required<std::vector<std::string>>("orders")) {
    // Dishes are joined by '+' in the file. "0+2" becomes "0 2", which is then parsed as the list
    // {0, 2}.
    std::ranges::replace(order, '+', ' ');
    if (!engine::Parse(order, orders.emplace_back().value)) row.Complain("orders", "cannot be read");
  }
  return orders;
}

void ReadTier(TableRow& row, const Presets& presets, BaseMap& tier) {
  ReadMeasure(row, "goal", tier.levelTarget, tier.valueTarget);
  ReadMeasure(row, "limit", tier.typeLevel1, tier.valueType1);
  tier.typeLevel2 = row.Optional<TypeLevel2>("rule");
  tier.isKey = row.Optional<bool>("key");
  tier.isTicket = row.Optional<bool>("ticket");
  tier.countItemBonus = row.Optional<int>("gems");
  tier.scaleGold = row.Optional("scale", 1);
  tier.timeFirtDelaySpawn = row.Required<float>("first");
  tier.timeDelaySpawn = row.Required<float>("spawn");
  tier.timeMove = row.Required<float>("walk");
  tier.timeWait = row.Required<float>("wait");
  const auto tips = row.List<int>("tips", 6);
  tier.tip1 = {tips[0], tips[1]};
  tier.tip2 = {tips[2], tips[3]};
  tier.tip3 = {tips[4], tips[5]};
  std::ranges::copy(row.List<int>("combo", 3), tier.combo.begin());
  tier.tut_name = row.Optional<BaseMap::TutorialName>("lesson");
  tier.listOderChars = ReadOrders(row);

  const auto preset = row.Optional<std::string>("preset");
  // Only presets read so far are in the map, so a preset must stand above the tiers that use it.
  // Those tiers share one object.
  if (presets.contains(preset)) {
    tier.autoUpgrade = presets.at(preset);
  } else if (!preset.empty()) {
    row.Complain("preset", "names no <preset> above it");
  }
}

std::shared_ptr<const std::vector<ListBaseMap>> ReadLevels(const std::string& folder, const engine::Element& root) {
  auto levels = std::make_shared<std::vector<ListBaseMap>>();
  Presets presets;
  for (const engine::Element& element : root.children) {
    TableRow row(element);
    const auto id = row.Required<std::string>("id");
    if (element.tag == "preset") {
      presets[id] = std::make_shared<BaseAutoUpgrade>(ReadPreset(row));
      continue;
    }
    BaseMap tier{.typeWorld = folder};
    ReadTier(row, presets, tier);
    const std::optional<Place> place = PlaceOf(id);
    if (element.tag != "tier" || !place) {
      row.Complain("id", "must be a <tier>'s LEVEL-TIER");
      continue;
    }
    // Tiers may come in any order. If "5-1" is first, the list grows to five levels, of which the
    // first four stay blank until their own rows are read.
    if (place->level >= std::ssize(*levels)) levels->resize(place->level + 1);
    BaseMap& slot = (*levels)[place->level].baseMap[place->tier];
    // The repeat is reported, and the later row then replaces the earlier one.
    if (slot.exists()) row.Complain("id", "is used twice");
    tier.level = place->level + 1;
    slot = std::move(tier);
  }
  return levels;
}

}  // namespace

// `ReadLevels` must be given `name_`, as `name` has been moved from by then. This relies on
// `name_` being declared before `loaded_`.
LevelFolder::LevelFolder(std::string name, const engine::Element& root)
    : name_(std::move(name)), loaded_(ReadLevels(name_, root)) {}

int LevelFolder::size() const { return levels_ > 0 ? levels_ : static_cast<int>(Levels().size()); }

// The blank level is static, so the reference returned for a bad index stays valid.
const ListBaseMap& LevelFolder::operator[](int index) const {
  static const ListBaseMap kBlank;
  return index >= 0 && index < std::ssize(Levels()) ? Levels()[index] : kBlank;
}

const BaseMap* LevelFolder::Find(std::string_view tier_name) const {
  const std::optional<Place> place = PlaceOf(tier_name);
  if (!place) return nullptr;
  const BaseMap& tier = (*this)[place->level].baseMap[place->tier];
  return tier.exists() ? &tier : nullptr;
}

// A file that cannot be read counts as an empty one. The list is then empty but not null, so
// reading is not tried again.
const std::vector<ListBaseMap>& LevelFolder::Levels() const {
  if (!loaded_) loaded_ = ReadLevels(name_, engine::ReadXml("levels/" + name_ + ".xml").value_or(engine::Element()));
  return *loaded_;
}

// In the order of the enumerators, like the lists for the other enumerations.
std::vector<std::string_view> EnumNames(BaseMap::TutorialName) {
  return {"None",       "Tut_Donut",   "Tut_Event_love", "Tut_Candy", "Tut_Combo",
          "Tut_Burger", "Tut_Cupcake", "Tut_Donut2",     "Tut_Donut1"};
}

}  // namespace zaffrin
