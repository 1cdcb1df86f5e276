/*
 * Lets a developer jump to a tier, an upgrade scene or a map with progress already made. Each
 * button's handler turns its text field into an index from 0 and passes it to `Accept`, which
 * shows the complaint and stops the handler on bad input. The handler then changes the progress or
 * the hand-over data and asks `LoadingControl` for the scene. `Upgrade` and `Unlock` also write
 * the records before they leave.
 */
#include "core/shell/developer_panel.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "platform/settings.h"

namespace zaffrin {
namespace {

constexpr int kRiches = 100000;

/// The index that digits from "1" to `count` stand for.
std::optional<int> IndexIn(std::string_view digits, int count) {
  int number = 0;
  // The digit test refuses signs and blanks, so "-1" and "+2" fail before `Parse` sees them. Empty
  // text passes that test and is left to `Parse`.
  if (digits.find_first_not_of("0123456789") != digits.npos || !engine::Parse(digits, number)) return {};
  if (number < 1 || number > count) return {};
  return number - 1;
}

std::optional<int> LevelIn(std::string_view digits) { return IndexIn(digits, User().World().listBaseMap.size()); }

// Raises the unlocked level but never lowers it, so trying an early level does not close later
// ones.
void Reach(int level) { User().levelSave.levelUnlock = std::max(User().levelSave.levelUnlock, level); }

void Enrich() {
  Credit({StringData::ItemCoin, kRiches});
  Player().Gem = kRiches;
}

// Moves the level on to the tier after its key. `tier` counts from 0 and `indexChil` from 1, hence
// the 2: a key in the first tier, index 0, gives 2. A level that is already further on keeps its
// value.
void WinKeyTier(int level) {
  int& next = User().levelSave.saveMap[level].indexChil;
  for (int tier = 0; tier < kTiers; ++tier) {
    if (User().World().listBaseMap[level].baseMap[tier].isKey) next = std::max(next, tier + 2);
  }
}

int CountLevelsWon() {
  int won = 0;
  for (const DataLevelSaveString& world : Player().datalevel) {
    // An opened level starts at 1, so it counts as won once it is past that.
    won += std::ranges::count_if(world.value, [](const DataLevel& level) { return level.indexChil > 1; });
  }
  return won;
}

}  // namespace

ENGINE_DESCRIBE(TestButtonControl) {
  FIELD(ipf);
  FIELD(ipf2);
  FIELD(ipf3);
  FIELD(complaint_);
  HANDLER(Play);
  HANDLER(Upgrade);
  HANDLER(Unlock);
}

void TestButtonControl::OnCreate() { SetActive(platform::Settings().Flag(platform::Setting::DeveloperPanel)); }

bool TestButtonControl::Accept(const std::optional<int>& level) {
  AudioController::instance->ClickButton();
  complaint_->SetActive(!level);
  return level.has_value();
}

void TestButtonControl::Play() {
  const std::string& typed = ipf->value();
  const size_t dash = typed.find('-');
  // The tier is parsed first, and a bad one leaves `level` empty too, so `Accept` needs to check
  // only `level`. "12-2" gives level 11 and tier 1, which `levelname` turns back into "12-2".
  const auto tier = dash == typed.npos ? std::nullopt : IndexIn(typed.substr(dash + 1), kTiers);
  const auto level = tier ? LevelIn(typed.substr(0, dash)) : std::nullopt;
  if (!Accept(level)) return;

  const DataBaseWorldMap& world = User().World();
  DataPlayScenes->isTest = true;
  DataPlayScenes->levelname = fmt::format("{}-{}", *level + 1, *tier + 1);
  DataPlayScenes->level = *level;
  DataPlayScenes->typeWorld = world.listBaseMap.name();
  DataPlayScenes->listBoots = {};
  Reach(*level);
  LoadingControl::instance->Loading(world.LevelScene(world.StageOf(*level).indexScenes));
}

void TestButtonControl::Upgrade() {
  const auto level = LevelIn(ipf2->value());
  if (!Accept(level)) return;
  Enrich();
  Reach(*level);
  User().WriteRecords();
  const DataBaseWorldMap& world = User().World();
  LoadingControl::instance->Loading(world.UpgradeScene(world.StageOf(*level).indexScenes));
}

void TestButtonControl::Unlock() {
  const auto last = LevelIn(ipf3->value());
  if (!Accept(last)) return;
  Enrich();

  const DataBaseWorldMap& world = User().World();
  DataLevelSave& progress = User().levelSave;
  // Typing 5 in a world of 40 levels makes `last` 4, `curKey` 5 and `levelUnlock` 5. Typing 40
  // keeps `levelUnlock` at 39, the last index.
  progress.curKey = *last + 1;
  progress.lastLevel = *last;
  progress.levelUnlock = std::min(*last + 1, world.listBaseMap.size() - 1);
  // The stage's index is its distance from the start of `structMap`, which relies on `StageOf`
  // returning a reference into that list.
  progress.indexLimit = static_cast<int>(&world.StageOf(*last) - world.structMap.data());
  // Skipped when the world's last level was typed, as no further level is left to open.
  if (progress.levelUnlock > *last) progress.saveMap[progress.levelUnlock].indexChil = 1;
  for (int level = 0; level <= *last; ++level) WinKeyTier(level);
  User().SaveDataLevel(progress, Player().selectworld);
  // Counts over all worlds, not just the selected one. The tiers set through `saveMap` are in the
  // save by now, so they are included.
  Player().levelMax = CountLevelsWon();
  User().WriteRecords();
  LoadingControl::instance->Loading(WorldMapScene());
}

}  // namespace zaffrin
