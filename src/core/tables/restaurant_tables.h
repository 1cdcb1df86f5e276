#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Element;
}

namespace zaffrin {

/// Every upgradable item has the levels 0 to `kTopUpgrade`.
inline constexpr int kTopUpgrade = 2;
/// A stored upgrade level brought within those levels.
inline int WithinUpgradeLevels(int level) { return std::clamp(level, 0, kTopUpgrade); }

/// The places of an item's figures in `infos`, which has all three or, for an item without figures, none.
enum UpgradeInfo { kInfoCookTime, kInfoSlots, kInfoValue };

/// A kitchen at one upgrade level.
struct ItemKitchen {
  int pirceUpgrade = 0;  ///< Coins for the next level.
  int levelUpgrade = 0;  ///< The level, from 1, at which buying it is recommended.
  std::vector<int> infos;
};

/// A food at one upgrade level.
struct ItemFood {
  int spriceUpgrade = 0;
  int levelUpgrade = 0;
  std::vector<int> infos;
};

/// A serving space at one upgrade level.
using ItemSpace = ItemFood;

/// What kitchens, foods and serving spaces have in common.
struct Upgradable {
  std::string id;
  std::string nameObj;  ///< A text key.
  int levelUnlock = 0;  ///< The index of the level that opens it.
};

struct BaseKitchen : Upgradable {
  std::string idAddon;               ///< The food that its dish must go onto, if any.
  float timeFire = 0;                ///< Seconds from cooked to burnt.
  float timeFood1 = 0;               ///< The first stage of a second-food kitchen.
  std::vector<float> timeCanServer;  ///< A replay kitchen's hold, by upgrade level.
  std::vector<float> countClean;     ///< Dishes between cleanings, by upgrade level.
  std::vector<ItemKitchen> item;
};

struct BaseFood : Upgradable {
  std::vector<ItemFood> item;
};

struct BaseSpace : Upgradable {
  std::string idKitchen;
  std::vector<ItemSpace> item;
};

/// One restaurant's upgradable things, from the `<restaurant>` element of its file.
struct ListBaseUpgrade {
  static ListBaseUpgrade Read(const engine::Element& restaurant);

  /// Each gives null for an unknown id.
  const BaseKitchen* Kitchen(std::string_view item) const;
  const BaseFood* Food(std::string_view item) const;
  const BaseSpace* Space(std::string_view item) const;
  /// The foods, then the kitchens, then the spaces: the order in which a save lists them.
  std::vector<const Upgradable*> Items() const;

  std::string id;  ///< The name of its file.
  int world = -1;  ///< -1 for an event's own restaurant.
  int number = 0;  ///< From 1 within its world.
  std::vector<BaseKitchen> baseKitchens;
  std::vector<BaseSpace> baseSpaces;
  std::vector<BaseFood> baseFoods;
};

}  // namespace zaffrin
