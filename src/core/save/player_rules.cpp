// The small rules on the save that every screen shares.

#include <algorithm>
#include <optional>

#include "core/rewards/grant.h"
#include "core/save/save_hooks.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {

namespace {

constexpr int kUntunedHeartMinutes = 30;
/// The gate whose extra shift the playing event asks for once the last world has been finished.
constexpr int kLastResortGate = 10;

/// Each spend restarts the wait for the next heart.
void SpendHeart(int& hearts, std::string& next_heart) {
  if (hearts <= 0) return;
  next_heart = TimeStringIn(HeartCooldown());
  --hearts;
}

/// The ways in which a beaten level can still hold its key, from the quickest to earn.
struct KeyWait {
  int next_tier;
  int key_tier;
};
constexpr KeyWait kKeyWaits[] = {{2, 2}, {3, 3}, {2, 3}};

bool Waits(const KeyWait& wait, const DataLevelSave& progress, const DataBaseWorldMap& world, int level) {
  return progress.saveMap[level].indexChil == wait.next_tier &&
         world.listBaseMap[level].baseMap[wait.key_tier - 1].isKey;
}

/// The world in which the player's `levelMax`th level lies.
int WorldReached(int levelMax) {
  const auto& worlds = Tables().listBaseDataWorldMap;
  int world = 0;
  for (; world < std::ssize(worlds) && levelMax > worlds[world].listBaseMap.size(); ++world) {
    levelMax -= worlds[world].listBaseMap.size();
  }
  return world;
}

struct Mission {
  int level;
  int world;
};

/// The playing event's mission for a player who holds every key of the current stage.
std::optional<Mission> MissionBeyondStage(UserData& user) {
  const int world = WorldReached(user.publicData.levelMax);
  if (world >= user.max_index_world) return std::nullopt;
  const int last = Tables().listBaseDataWorldMap[world].listBaseMap.size() - 1;
  const int reached = user.Stage().maxLevel;
  if (reached < last) return Mission{reached + 1, world};
  if (reached > last) return std::nullopt;
  if (world < user.max_index_world - 1) return Mission{0, world + 1};

  for (int level = 1; level <= last; ++level) {
    if (user.levelSave.saveMap[level].indexChil < DataLevel::kFinished) return Mission{level, world};
  }
  // With no extra shift chosen at that gate, the entry's -1 says that there is no mission.
  const std::vector<int>& extras = user.levelExtra();
  if (std::ssize(extras) <= kLastResortGate) return std::nullopt;
  return Mission{extras[kLastResortGate], world};
}

std::optional<Mission> NextMission(UserData& user) {
  const DataLevelSave& progress = user.levelSave;
  const LimitLevel& stage = user.Stage();
  const int world = user.publicData.selectworld;
  if (!stage.Holds(progress.levelUnlock)) return std::nullopt;
  if (progress.levelUnlock < stage.maxLevel) return Mission{progress.levelUnlock, world};
  if (progress.curKey > stage.maxLevel) return MissionBeyondStage(user);
  if (progress.saveMap[stage.maxLevel].indexChil == 1) return Mission{stage.maxLevel, world};
  for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
    for (const KeyWait& wait : kKeyWaits) {
      if (Waits(wait, progress, user.World(), level)) return Mission{level, world};
    }
  }
  return std::nullopt;
}

}  // namespace

std::chrono::minutes HeartCooldown() {
  return std::chrono::minutes(HeartTuning::source ? HeartTuning::source->HeartCooldownMinutes() : kUntunedHeartMinutes);
}

bool UserData::HasUnlimitedHearts() const { return ConvertTime(publicData.timeunlimitheart) >= Now(); }

void UserData::ChangeHeart() {
  if (!HasUnlimitedHearts()) SpendHeart(publicData.heart, publicData.timeunheart);
}

void UserData::ChangeHeartEvent() { SpendHeart(publicData.staminaEvent.stamina, publicData.staminaEvent.time_unheart); }

void UserData::AddTimeBonus(int minutes, engine::Vec2 _pos) {
  Grant({StringData::ItemInfinitHeart, minutes}, {.from = _pos});
}

int UserData::GetNextLevelMax(int indexW) const {
  const DataBaseWorldMap& world = Tables().listBaseDataWorldMap.at(indexW);
  const LimitLevel& stage = world.StageAt(levelSave.indexLimit);
  const int newest = levelSave.levelUnlock;
  if (newest <= stage.maxLevel && levelSave.saveMap[newest].indexChil < 2) return newest;
  for (const KeyWait& wait : kKeyWaits) {
    for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
      if (Waits(wait, levelSave, world, level)) return level;
    }
  }
  return kNoLevel;
}

int UserData::GetNextLevel(int indexW) const {
  const LimitLevel& stage = Tables().listBaseDataWorldMap.at(indexW).StageAt(levelSave.indexLimit);
  return stage.Holds(levelSave.lastLevel) ? GetNextLevelMax(indexW) : kNoLevel;
}

void UserData::GetNextLevelEventPlaying() {
  if (const std::optional<Mission> mission = NextMission(*this)) {
    eventData.dataEventPlaying.level_mission = mission->level;
    eventData.dataEventPlaying.world_mission = mission->world;
  }
}

int UserData::TypeKhungAva(int id) const {
  static constexpr int kKindByLevel[] = {0, 0, 1, 1, 2, 2, 2};
  if (id < 0 || id >= std::ssize(dataCustomer.listCustomerDatas)) return 0;
  const int level = dataCustomer.listCustomerDatas[id].level;
  return level >= 0 && level < std::ssize(kKindByLevel) ? kKindByLevel[level] : 3;
}

bool UserData::CheckNewUserEnd3Days() {
  CheckNewUser& window = publicData.checkNewUser;
  window.isNewUser = window.isNewUser && IsAhead(window.timeEnd3Days);
  return window.isNewUser;
}

}  // namespace zaffrin
