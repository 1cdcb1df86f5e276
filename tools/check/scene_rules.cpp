// What the game's rules assume of the scenes: their names, the shop's booster rows and the reward box.

#include <fmt/ranges.h>

#include <set>

#include "check/check.h"
#include "core/rewards/open_box.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "progression/map_shop/first_open_item.h"
#include "progression/map_shop/item_shop_boosts.h"

namespace zaffrin {
namespace {

/// The shop's booster rows, top first; a row's place is also its gift's index.
const std::vector<std::string> kShopRows{"customer",   "timeitem",   "countitem1", "second", "countitem4",
                                         "countitem2", "countitem3", "countitem0", "candy"};
constexpr int kBoxCells = 6;
/// The row that the reward box draws its cells from.
constexpr std::string_view kBoxRow = "cells";
// Must match the scenes' own spelling letter for letter, as it is searched for in their names.
constexpr std::string_view kLevelWord = "Restaurent";
const char* const kEventFolders[] = {"LoveEvent", "Halloween"};

/// The scenes in which levels are played: the worlds' restaurants and those that the events' presets name.
std::set<std::string> LevelScenes() {
  std::set<std::string> scenes;
  for (const DataBaseWorldMap& world : Tables().listBaseDataWorldMap) {
    // Level scenes are numbered from 1, up to and including the number of upgrade entries.
    for (int number = 1; number <= std::ssize(world.baseUpgrade); ++number) scenes.insert(world.LevelScene(number));
  }
  std::vector<std::string> folders(std::begin(kEventFolders), std::end(kEventFolders));
  // Adds FoodTruck0 to FoodTruck7 and FoodCourt0 to FoodCourt7 to the two fixed folders, eighteen
  // in all.
  for (int number = 0; number < 8; ++number) {
    folders.push_back(fmt::format("FoodTruck{}", number));
    folders.push_back(fmt::format("FoodCourt{}", number));
  }
  for (const std::string& name : folders) {
    const LevelFolder& folder = Tables().Levels(name);
    for (int index = 0; index < folder.size(); ++index) {
      // A level without a preset names no scene of its own and adds nothing.
      if (const auto& preset = folder[index].baseMap[0].autoUpgrade) scenes.insert(preset->nameRestaurant);
    }
  }
  return scenes;
}

/// The map's booster gifts: one for each of the shop's rows, beside the level that opens its booster.
void CheckGifts(Report& report, const std::string& where, const std::vector<FirstOpenItem*>& gifts) {
  // Holds only real rows, each once. That is why comparing its size with the shop's is enough at
  // the end to show that no row lacks a gift.
  std::set<int> rows;
  for (const FirstOpenItem* gift : gifts) {
    const bool known = gift->index >= 0 && gift->index < std::ssize(kShopRows);
    // An index out of range stops at `known` and never enters the set. A second gift for the same
    // row fails because the insertion reports that it was there already.
    report.Expect(known && rows.insert(gift->index).second, "{}: booster gift {} is no row of the shop, or another's",
                  where, gift->index);
    // Only an unknown row ends the checks here, as it would index past the list below. A duplicate
    // still has its position checked.
    if (!known) continue;
    const int booster = StringData::SwapIndex(kShopRows[gift->index]);
    // A row without an entry in the booster table has no opening level to compare with.
    if (booster < 0 || booster >= std::ssize(Tables().baseBoosters)) continue;
    const int opens = Tables().baseBoosters[booster].level_unlock;
    const engine::Source& source = gift->node().source();
    // A booster that opens at level 0 may have its gift anywhere.
    report.Expect(opens == 0 || gift->BesideLevel() == opens,
                  "{}:{}: the gift of the shop's \"{}\" must stand beside level index {}, where it opens, not {}",
                  source.file, source.line, kShopRows[gift->index], opens, gift->BesideLevel());
  }
  report.Expect(rows.size() == kShopRows.size(), "{}: the map needs a booster gift for each of the shop's {} rows",
                where, kShopRows.size());
}

void CheckScenes(Report& report) {
  const std::set<std::string> levels = LevelScenes();
  int shops = 0;
  int boxes = 0;
  int gift_maps = 0;
  for (const engine::Element* scene : engine::Declarations("scene")) {
    const std::string name{(*scene)["name"]};
    const std::string where = fmt::format("{}:{}: scene \"{}\"", scene->source.file, scene->source.line, name);
    // Compares two truths, so it fails both ways: for a level scene without the word, and for any
    // other scene with it.
    report.Expect((name.find(kLevelWord) != name.npos) == levels.contains(name),
                  "{}: only a scene that levels are played in has \"{}\" in its name", where, kLevelWord);
    engine::Examine(name, [&](engine::Node& root) {
      std::vector<std::string> rows;
      for (const ItemShopBoosts* row : root.GetAllInChildren<ItemShopBoosts>()) rows.push_back(row->nameItem);
      if (!rows.empty()) {
        ++shops;
        // Compares the order as well as the names, since a row's position is also its gift's
        // index.
        report.Expect(rows == kShopRows, "{}: the shop's booster rows must be \"{}\", not \"{}\"", where,
                      fmt::join(kShopRows, " "), fmt::join(rows, " "));
      }
      if (const auto gifts = root.GetAllInChildren<FirstOpenItem>(); !gifts.empty()) {
        ++gift_maps;
        CheckGifts(report, where, gifts);
      }
      for (OpenBox* box : root.GetAllInChildren<OpenBox>()) {
        ++boxes;
        const engine::Node* cells = box->node().Find(kBoxRow);
        // A box without the row counts as having no cells, and so fails the check below instead of
        // following a null pointer.
        const int count = cells ? cells->ChildCount() : 0;
        report.Expect(count == kBoxCells, "{}: the reward box must have {} cells, not {}", where, kBoxCells, count);
      }
    });
  }
  // Without these totals, the checks above would pass quietly if no scene held the parts that they
  // look for.
  report.Expect(shops > 0 && boxes > 0, "no scene holds the shop's booster rows and the reward box");
  report.Expect(gift_maps == 1, "one map must hold the booster gifts, not {}", gift_maps);
}

const AssetRule kSceneRules[] = {AssetRule(CheckScenes)};

}  // namespace
}  // namespace zaffrin
