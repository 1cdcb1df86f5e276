// The save root's working forms: the current world's progress, keyed by level and by item.

#include <algorithm>

#include "core/save/save_repair.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {

namespace {

bool IsWorld(int index) { return index >= 0 && index < std::ssize(Tables().listBaseDataWorldMap); }

/// Null for a restaurant that the save does not hold.
DataUpgradeString* SavedUpgrades(PublicData& player, int world, int restaurant) {
  // The result points into the save's own list, so it must be used before that list can grow.
  if (world < 0 || world >= std::ssize(player.dataUpgrade)) return nullptr;
  auto& restaurants = player.dataUpgrade[world].listdataUpgradeString;
  return restaurant >= 0 && restaurant < std::ssize(restaurants) ? &restaurants[restaurant] : nullptr;
}

}  // namespace

void BaseDataAll::DelayCreatDataUpgrade(bool CanShowSPL) {
  CreatDataUpgrade(Player().selectworld);
  if (CanShowSPL) User().ShowSPl();
}

void BaseDataAll::CreatDataUpgrade(int indexW) { User().Init(indexW); }

// Makes a world the current one and builds its working forms from the save. An unknown index is
// logged and leaves the former world in place.
void UserData::Init(int indexW) {
  if (!IsWorld(indexW)) return engine::LogError("There is no world {}", indexW);
  // This comes first because the code below indexes the world's saved rows without checking that
  // they exist.
  CreatDataNewWorld(indexW);
  current_world_ = indexW;

  const DataLevelSaveString& progress = publicData.datalevel[indexW];
  // The four numbers are copies, and changes to them reach the save through SaveDataLevel. The map
  // instead gets a function that finds its row through current_world_.
  levelSave = {progress.indexLimit, progress.levelUnlock, progress.curKey, progress.lastLevel,
               decltype(levelSave.saveMap)([this]() -> auto& { return publicData.datalevel[current_world_]; })};

  // Rebuilt in place: a scene may hold on to its restaurant's forms while a late answer from the server arrives.
  const size_t restaurants = Tables().listBaseDataWorldMap[indexW].baseUpgrade.size();
  dataUpgrade.dataUpgrades.resize(restaurants);
  dataOpen.dataOpens.resize(restaurants);
  for (size_t r = 0; r < restaurants; ++r) {
    const DataUpgradeString& saved = publicData.dataUpgrade[indexW].listdataUpgradeString[r];
    // Assigning a fresh value drops the levels of the world shown before, while the element itself
    // stays where it is.
    DataUpgrade& upgrades = dataUpgrade.dataUpgrades[r] = {.isFull = saved.isFull};
    // The two lists are parallel: the level of id[k] is value[k], so value must be at least as
    // long as id.
    for (size_t k = 0; k < saved.id.size(); ++k) upgrades.info[saved.id[k]] = saved.value[k];
    dataOpen.dataOpens[r].data = decltype(DataOpen::data)(
        [ this, r ]() -> auto& { return publicData.dataOpen[current_world_].listdataOpenString[r]; });
  }
}

void UserData::CreatDataNewWorld(int index_NewWorld) {
  // The index becomes a count: world 2 asks for 3 worlds.
  if (IsWorld(index_NewWorld)) CompleteWorlds(publicData, index_NewWorld + 1);
}

void UserData::SaveDataLevel(const DataLevelSave& _levelSave, int indexW) {
  // The working form holds the current world's progress, so writing it under another index would
  // overwrite that world's.
  if (indexW != current_world_) return engine::LogError("World {} is not the current one, and is not saved", indexW);
  DataLevelSaveString& saved = publicData.datalevel[indexW];
  saved.indexLimit = _levelSave.indexLimit;
  saved.levelUnlock = _levelSave.levelUnlock;
  saved.curKey = _levelSave.curKey;
  saved.lastLevel = _levelSave.lastLevel;
}

void UserData::SaveUpgrade(const DataUpgrade& upgrades, int index, int indexW) {
  DataUpgradeString* saved = SavedUpgrades(publicData, indexW, index);
  if (!saved) return engine::LogError("World {} has no restaurant {} to save", indexW, index);
  *saved = {.isFull = upgrades.isFull};
  // The assignment above has emptied both lists, so they are refilled in step and stay parallel.
  for (const auto& [id, level] : upgrades.info) {
    saved->id.push_back(id);
    saved->value.push_back(level);
  }
  SaveSoon();
}

// Corrects one level in the save alone; the working forms keep theirs until Init runs again. An
// unknown restaurant or item is passed over.
void UserData::FixDataUpgrade(int indexWorld, int indexRes, std::string_view nameID, int indexupgrade) {
  DataUpgradeString* saved = SavedUpgrades(publicData, indexWorld, indexRes);
  if (!saved) return;
  const auto found = std::ranges::find(saved->id, nameID);
  if (found != saved->id.end()) saved->value[found - saved->id.begin()] = indexupgrade;
}

std::vector<int>& UserData::levelExtra() { return publicData.dataExtra[current_world_].listLevelExtra[0].levelExtra; }

// This follows the selected world, while levelSave and levelExtra follow the one that Init made
// current.
const DataBaseWorldMap& UserData::World() const { return Tables().listBaseDataWorldMap[publicData.selectworld]; }

// Joins the selected world with the current world's progress, so after a change of selectworld
// Init must run before this is asked.
const LimitLevel& UserData::Stage() const { return World().StageAt(levelSave.indexLimit); }

}  // namespace zaffrin
