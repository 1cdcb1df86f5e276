#pragma once

#include <optional>

#include "core/tables/restaurant_tables.h"

namespace zaffrin {

/// An item at one upgrade level, whatever its kind.
struct ItemStep {
  int price = 0;         ///< Coins for the next level.
  int levelUpgrade = 0;  ///< The level, from 1, at which buying that is recommended.
  std::vector<int> infos;
};

/// A kitchen, serving space or food of the selected world, with the level that the player has brought it to.
class UpgradeItem {
 public:
  enum class Kind { kKitchen, kSpace, kFood };

  /// Nothing for an id that this restaurant, counted from 0, does not have.
  static std::optional<UpgradeItem> Find(const ListBaseUpgrade& tables, int restaurant, std::string_view id);

  Kind kind() const { return kind_; }
  const Upgradable& record() const { return *record_; }
  bool IsOpen() const;
  int Level() const;
  void SetLevel(int level) const;
  bool IsAtTop() const { return Level() >= kTopUpgrade; }
  const ItemStep& Step() const { return steps_.at(Level()); }
  /// At the top, the same as Step.
  const ItemStep& NextStep() const;

 private:
  template <class Record>
  UpgradeItem(Kind kind, const Record& record, int restaurant);

  Kind kind_;
  const Upgradable* record_;
  int restaurant_;
  std::vector<ItemStep> steps_;
};

}  // namespace zaffrin
