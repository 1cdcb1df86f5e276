#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// The player's progress in one level.
struct DataLevel {
  static constexpr int kClosed = 0;
  static constexpr int kFinished = 4;

  int indexChil = kClosed;  ///< Between closed and finished, the tier to play next: 1 to 3.
  int highScore = 0;
  std::array<int, 4> lose_number{};  ///< Losses per tier.

  SAVED_FIELDS(indexChil, highScore, lose_number)
};

/// One world's level progress as it is saved: `value[k]` belongs to level `id[k]`.
struct DataLevelSaveString {
  int indexLimit = 0;   ///< The stage behind the last gate opened.
  int levelUnlock = 0;  ///< The highest level open, from 0.
  int curKey = 0;
  int lastLevel = 0;
  std::vector<int> id;
  std::vector<DataLevel> value;

  SAVED_FIELDS(indexLimit, levelUnlock, curKey, lastLevel, id, value)
};

/// For each stage gate of a world, the finished level offered again as an extra shift, or -1.
struct ListLevelExtra {
  std::vector<int> levelExtra;

  SAVED_FIELDS(levelExtra)
};

/// A world's extra shifts. Only the first entry is used, and a loaded save always has it.
struct StructListLevelExtra {
  std::vector<ListLevelExtra> listLevelExtra;

  SAVED_FIELDS(listLevelExtra)
};

/// One restaurant's upgrade levels as they are saved: `value[k]`, 0 to 2, belongs to the item `id[k]`.
struct DataUpgradeString {
  bool isFull = false;
  std::vector<std::string> id;
  std::vector<int> value;

  SAVED_FIELDS(isFull, id, value)
};

/// A world's upgrade levels, by restaurant.
struct ListDataUpgradeString {
  std::vector<DataUpgradeString> listdataUpgradeString;

  SAVED_FIELDS(listdataUpgradeString)
};

/// Whether an item has been shown off as new, in a level and in the upgrade scene.
struct ItemDataOpen {
  int ingame = 0;
  int upgrade = 0;

  SAVED_FIELDS(ingame, upgrade)
};

/// One restaurant's new-item marks as they are saved: `value[k]` belongs to the item `id[k]`.
struct DataOpenString {
  std::vector<std::string> id;
  std::vector<ItemDataOpen> value;

  SAVED_FIELDS(id, value)
};

/// A world's new-item marks, by restaurant.
struct ListDataOpenString {
  std::vector<DataOpenString> listdataOpenString;

  SAVED_FIELDS(listdataOpenString)
};

}  // namespace zaffrin
