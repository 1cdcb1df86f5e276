#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/gameplay_enums.h"

namespace engine {
struct Element;
}

namespace zaffrin {

struct BaseFood;
struct BaseKitchen;
struct BaseSpace;

inline constexpr int kTiers = 3;

// An item of an event level. A `levelUpgrade` of 0 is locked; 1 to 3 are the upgrade levels 0 to 2.

struct UpgradeFoodTruck {
  const BaseFood* baseFood = nullptr;
  int levelUpgrade = 0;
};

struct UpgradeKitchenTruck {
  const BaseKitchen* baseKitchen = nullptr;
  int levelUpgrade = 0;
};

struct UpgradeSpaceTruck {
  const BaseSpace* baseSpace = nullptr;
  int levelUpgrade = 0;
};

/// The upgrades that an event level is played with, in place of the player's own.
struct BaseAutoUpgrade {
  std::string nameRestaurant;  ///< The scene.
  int indexworld = 0;
  std::vector<UpgradeFoodTruck> autoUpgradeFood;
  std::vector<UpgradeKitchenTruck> autoUpgradeKitchen;
  std::vector<UpgradeSpaceTruck> autoUpgradeSpace;
};

/// One customer's order: an index into the restaurant's menu for each dish.
struct ListOderChar {
  std::vector<int> value;
};

/// One star tier of one level. Times are seconds.
struct BaseMap {
  enum class TutorialName {
    None,
    Tut_Donut,
    Tut_Event_love,
    Tut_Candy,
    Tut_Combo,
    Tut_Burger,
    Tut_Cupcake,
    Tut_Donut2,
    Tut_Donut1,
  };

  /// False for the stand-in of a tier that its folder lacks.
  bool exists() const { return !listOderChars.empty(); }

  std::string typeWorld;  ///< Its folder.
  int level = 0;          ///< From 1 within its folder.
  bool isKey = false;
  bool isTicket = false;
  int scaleGold = 1;       ///< Coins for each like or dish of such a goal.
  int countItemBonus = 0;  ///< Gems for a win.
  TypeLevelTarget levelTarget = TypeLevelTarget::gold;
  int valueTarget = 0;
  TypeLevel1 typeLevel1 = TypeLevel1::time;
  int valueType1 = 0;
  TypeLevel2 typeLevel2 = TypeLevel2::none;
  float timeFirtDelaySpawn = 0;
  float timeDelaySpawn = 0;
  float timeMove = 0;
  float timeWait = 0;
  std::vector<ListOderChar> listOderChars;
  std::array<int, 2> tip1{}, tip2{}, tip3{};  ///< The tip's range, less its top, for an order of 1, 2 and 3 dishes.
  std::array<int, 3> combo{};                 ///< The bonus at a combo of 3, 4 and 5.
  std::shared_ptr<const BaseAutoUpgrade> autoUpgrade;  ///< Set for event levels only.
  TutorialName tut_name = TutorialName::None;
};

/// One level. An event's level has only the first tier.
struct ListBaseMap {
  std::array<BaseMap, kTiers> baseMap;
};

/// The levels of one file of assets/levels, which is read when it is first needed. See docs/tables.md.
class LevelFolder {
 public:
  /// `levels` is how many it is known to have without reading it.
  explicit LevelFolder(std::string name = {}, int levels = 0) : name_(std::move(name)), levels_(levels) {}
  /// For levels that are not in the assets, such as those being generated.
  LevelFolder(std::string name, const engine::Element& root);

  const std::string& name() const { return name_; }
  int size() const;
  /// By index from 0. A level that the folder lacks has blank tiers.
  const ListBaseMap& operator[](int index) const;
  /// The tier with a name such as "12-3", level and tier counted from 1; null if there is none.
  const BaseMap* Find(std::string_view tier_name) const;

 private:
  const std::vector<ListBaseMap>& Levels() const;

  std::string name_;
  int levels_ = 0;
  mutable std::shared_ptr<const std::vector<ListBaseMap>> loaded_;
};

std::vector<std::string_view> EnumNames(BaseMap::TutorialName);

}  // namespace zaffrin
