#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/working_forms.h"
#include "core/tables/restaurant_tables.h"
#include "engine/log.h"

namespace zaffrin {

/// What the player brings to a restaurant.
struct StationTables {
  UpgradeLevels levels;
  /// The highest open level of the world, which decides what is unlocked outside event levels.
  int levelUnlock = 0;
  /// Event levels only: 1 for each id that is unlocked.
  std::optional<std::map<std::string, int>> dataUnlock;
};

/// A restaurant's kitchens, counters and foods as they stand for one visit: what is unlocked, at which level, and the
/// figures that follow from that. Everything is asked for by id.
class Equipment {
 public:
  Equipment() = default;
  /// An id that the restaurant lacks is reported as a problem at `source`.
  Equipment(const ListBaseUpgrade& records, StationTables tables, engine::Source source);

  bool IsEvent() const { return tables_.dataUnlock.has_value(); }
  bool IsUnlocked(std::string_view id) const;
  /// From 0 to 2; 0 for what is no upgradable, such as a dish id's digit.
  int Level(std::string_view id) const;

  const BaseKitchen& Kitchen(std::string_view id) const;
  float CookTime(std::string_view kitchen) const;
  /// How long a replay kitchen holds its pot.
  float HoldTime(std::string_view kitchen) const;
  float DishesPerCleaning(std::string_view kitchen) const;
  int LimitCounters(std::string_view kitchen) const;
  int Slots(std::string_view id) const;
  int Gold(std::string_view food) const;

  /// The slot share: stations with one id take its slots in the order in which they start.
  int TakeSlots(const std::string& id, int wanted);
  int SlotsLeft(std::string_view id) const;

 private:
  /// Calls `read` with the record of whichever kind has this id.
  template <class Read>
  int FromRecord(std::string_view id, Read read) const;
  int Info(std::string_view id, UpgradeInfo stat) const;

  const ListBaseUpgrade* records_ = nullptr;
  StationTables tables_;
  engine::Source source_;
  std::map<std::string, int, std::less<>> listCountSlots;
};

}  // namespace zaffrin
