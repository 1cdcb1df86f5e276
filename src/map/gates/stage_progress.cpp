/*
 * Turns the save's per-level figure indexChil into what the map asks about a stage: its medal and
 * the levels whose keys are still to be won. That figure runs one ahead of the tiers won, and the
 * tier arithmetic rests on it. Gate kinds come from the world's table alone.
 */
#include "map/gates/stage_progress.h"

#include <algorithm>

#include "core/save/user_data.h"

namespace zaffrin {

Medal MedalOf(const LimitLevel& stage, const DataLevelSaveString& progress) {
  int weakest = DataLevel::kFinished;
  for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
    weakest = std::min(weakest, progress.value.at(level).indexChil);
  }
  return weakest == DataLevel::kFinished ? kGold : weakest == kTiers ? kSilver : kBronze;
}

bool OpensRestaurant(const DataBaseWorldMap& world, int stage) {
  return stage == 0 || world.StageAt(stage).indexScenes != world.StageAt(stage - 1).indexScenes;
}

bool StillGives(int level, bool BaseMap::*prize) {
  const auto& tiers = User().World().listBaseMap[level].baseMap;
  // An indexChil of 3 means two tiers won, so the search starts at the third; 0 is clamped to no
  // tier won.
  const int won = std::clamp(User().levelSave.saveMap[level].indexChil - 1, 0, kTiers);
  return std::ranges::any_of(tiers.begin() + won, tiers.end(), prize);
}

std::vector<int> LevelsHoldingKeys() {
  std::vector<int> levels;
  for (int level = User().Stage().minLevel; level <= User().Stage().maxLevel; ++level) {
    // A level without a won tier is listed whether or not a key is among its prizes.
    if (User().levelSave.saveMap[level].indexChil <= 1 || StillGives(level, &BaseMap::isKey)) levels.push_back(level);
  }
  return levels;
}

std::string WorldLabel() { return "World" + std::to_string(Player().selectworld + 1); }

}  // namespace zaffrin
