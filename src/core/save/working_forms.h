#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/records/worlds.h"

namespace zaffrin {

/// A saved pair of `id` and `value` lists, seen as a map. It holds no records of its own, so what is written through
/// it is in the save at once.
template <class Saved, class Key>
class SavedMap {
 public:
  using Value = typename decltype(Saved::value)::value_type;

  SavedMap() = default;
  /// `locate` is asked each time, because the lists move when a world is added or the save is replaced.
  explicit SavedMap(std::function<Saved&()> locate) : locate_(std::move(locate)) {}

  int size() const { return locate_ ? static_cast<int>(locate_().id.size()) : 0; }
  bool contains(Key key) const { return Find(key) != nullptr; }

  /// An unknown key gives a blank record that is not kept.
  Value& operator[](Key key) const {
    Value* value = Find(key);
    return value ? *value : blank_ = Value();
  }

 private:
  Value* Find(Key key) const {
    if (!locate_) return nullptr;
    Saved& saved = locate_();
    const size_t index = std::find(saved.id.begin(), saved.id.end(), key) - saved.id.begin();
    return index < std::min(saved.id.size(), saved.value.size()) ? &saved.value[index] : nullptr;
  }

  std::function<Saved&()> locate_;
  mutable Value blank_;
};

/// Upgrade levels by item id, in the order in which the ids were added.
class UpgradeLevels {
 public:
  bool contains(std::string_view id) const;
  /// The item's level; 0 for an unknown one.
  int operator[](std::string_view id) const;
  /// Adds an unknown item at level 0.
  int& operator[](std::string_view id);

  int size() const { return static_cast<int>(levels_.size()); }
  auto begin() const { return levels_.begin(); }
  auto end() const { return levels_.end(); }

 private:
  std::vector<std::pair<std::string, int>> levels_;
};

/// The current world's level progress. The counters reach the save through `UserData::SaveDataLevel`.
struct DataLevelSave {
  int indexLimit = 0;
  int levelUnlock = 0;
  int curKey = 0;
  int lastLevel = 0;
  SavedMap<DataLevelSaveString, int> saveMap;  ///< Holds every level of the world.
};

/// One restaurant's upgrade levels. They reach the save through `UserData::SaveUpgrade`.
struct DataUpgrade {
  bool isFull = false;
  UpgradeLevels info;
};

struct ListDataUpgrade {
  std::vector<DataUpgrade> dataUpgrades;  ///< By restaurant.
};

/// One restaurant's new-item marks.
struct DataOpen {
  SavedMap<DataOpenString, std::string_view> data;
};

struct ListDataOpen {
  std::vector<DataOpen> dataOpens;  ///< By restaurant.
};

}  // namespace zaffrin
