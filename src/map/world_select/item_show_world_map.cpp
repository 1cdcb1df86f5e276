/*
 * Fills a world's card from the save and the tables each time it is enabled. A world's save entry
 * is read only behind HasVisited, so an unvisited world counts no keys and no medals. The same key
 * counts decide whether the card is locked.
 */
#include "map/world_select/item_show_world_map.h"

#include <array>

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "map/gates/stage_progress.h"

namespace zaffrin {
namespace {

bool HasVisited(int world) { return world < std::ssize(Player().datalevel); }
int KeysWon(int world) { return HasVisited(world) ? Player().datalevel[world].curKey : 0; }
int KeysOf(int world) { return Tables().listBaseDataWorldMap.at(world).listBaseMap.size(); }

/// By Medal.
std::array<int, 3> CountMedals(int world) {
  std::array<int, 3> medals{};
  if (!HasVisited(world)) return medals;
  const DataBaseWorldMap& tables = Tables().listBaseDataWorldMap[world];
  const DataLevelSaveString& progress = Player().datalevel[world];
  // The stage at indexLimit is counted too, and restaurant gates are left out.
  for (int stage = 0; stage <= progress.indexLimit; ++stage) {
    if (!OpensRestaurant(tables, stage)) ++medals[MedalOf(tables.StageAt(stage), progress)];
  }
  return medals;
}

}  // namespace

// Testing world 0 first keeps the lookup of world - 1 from reaching -1. If the world before has 12
// stages, 12 keys open this one.
bool IsWorldOpen(int world) { return world == 0 || KeysWon(world - 1) >= KeysOf(world - 1); }

ENGINE_DESCRIBE(ItemShowWorldMap) {
  FIELD(index);
  FIELD(txtCity_);
  FIELD(imgMap);
  FIELD(slider);
  FIELD(txtCount);
  FIELD(txtMedals_);
  FIELD(objLock);
  FIELD(objNoLock);
  FIELD(here_);
}

void ItemShowWorldMap::OnEnable() {
  const bool open = IsWorldOpen(index);
  txtCity_->SetKey(Tables().NameCity.at(index));
  imgMap->node().SetGrey(!open);
  objLock->SetActive(!open);
  objNoLock->SetActive(open);
  here_->SetActive(index == Player().selectworld);
  // The cast keeps the fraction: 3 keys of 12 fill 0.25.
  slider->SetFill(static_cast<float>(KeysWon(index)) / KeysOf(index));
  txtCount->SetText(fmt::format("{}/{}", KeysWon(index), KeysOf(index)));
  for (int medal = 0; const int count : CountMedals(index)) txtMedals_.at(medal++)->SetNumber(count);
}

}  // namespace zaffrin
