#pragma once

#include "core/save/records/save_data_user.h"
#include "core/save/working_forms.h"
#include "engine/component.h"
#include "engine/schema.h"

namespace zaffrin {

struct DataBaseWorldMap;
struct LimitLevel;

/// The save root, kept for the whole run. It holds the four records, which everything else changes in memory, and
/// writes them to the local store on a pause, a quit, a scene switch and request. Whatever it has loaded fits the
/// designer's tables: see `RepairSave`.
class UserData : public engine::Component, public SaveDataUser {
  ENGINE_COMPONENT(UserData);

  /// What the running tournament counts.
  enum class TournamentState { None, Dish, Like, Combo5 };
  /// What the level searches give when there is nothing to offer.
  static constexpr int kNoLevel = -100;

  static inline engine::Ref<UserData> instance;

  /// Writes the four records and, outside the start screen, posts them to the server.
  void SaveData();
  /// Writes the four records in one transaction. If the disk refuses, the old save stays.
  void WriteRecords();
  /// Writes the four records once this step is over, so that what was just won survives a crash. Each step writes once
  /// at most, with whatever else it changed. While a reward is owed the write waits for it, so that a crash loses both
  /// or neither, and the reward is not paid before its Claim.
  void SaveSoon();
  /// Takes over a save from `ReadCloudSave`, and makes its selected world current. Nothing is written.
  void Replace(SaveDataUser save);
  /// Ends the start screen's loading.
  void ShowSPl();

  // The current world.

  /// Builds the working forms from a world's saved lists, first adding whatever those lack.
  void Init(int indexW);
  /// Adds a world that is entered for the first time.
  void CreatDataNewWorld(int index_NewWorld);
  /// These two copy a working form into the records. They do not write the store.
  void SaveDataLevel(const DataLevelSave& _levelSave, int indexW);
  void SaveUpgrade(const DataUpgrade& upgrades, int index, int indexW);
  /// Sets one saved upgrade level, if the item is saved there.
  void FixDataUpgrade(int indexWorld, int indexRes, std::string_view nameID, int indexupgrade);
  /// The current world's extra shifts, in the save itself: a level index or -1 for each gate.
  std::vector<int>& levelExtra();
  /// The tables of the selected world, and of the stage that the player has reached in it.
  const DataBaseWorldMap& World() const;
  const LimitLevel& Stage() const;

  // The player's rules.

  /// Spends a heart, unless hearts are unlimited or there is none.
  void ChangeHeart();
  void ChangeHeartEvent();
  bool HasUnlimitedHearts() const;
  /// Starts or lengthens unlimited hearts. On a map their icon flies from `_pos`.
  void AddTimeBonus(int minutes, engine::Vec2 _pos);
  /// The level to offer next in the current stage: the newest if it is unbeaten, else one that still holds a key.
  int GetNextLevelMax(int indexW) const;
  /// The same, but none while the player is replaying another stage.
  int GetNextLevel(int indexW) const;
  /// Chooses the level that the playing event asks for next.
  void GetNextLevelEventPlaying();
  /// The kind of frame, 0 to 3, that a customer's level has earned.
  int TypeKhungAva(int id) const;
  /// Whether the player is still new. Once the three days are over it stays false, whatever the clock does.
  bool CheckNewUserEnd3Days();
  bool CheckLevelGreaterOrEqual(int level) const { return publicData.levelMax >= level; }

  DataLevelSave levelSave;
  ListDataUpgrade dataUpgrade;
  ListDataOpen dataOpen;

  int max_index_world = 0;      ///< The number of worlds.
  int replaced = 0;             ///< How often the records were swapped whole, as by a restore from the server.
  bool useHeartEvent = false;   ///< An event's map is open, so a level costs an event heart.
  bool ReCheckKey2_32 = false;  ///< The map has recounted the keys in this run.
  TournamentState tournamentState = TournamentState::None;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnSceneLeave() override;

  /// False when the store holds none of the four records.
  bool LoadDataFromDevice();
  void CheckUpdateDataFromServer();
  void FinishLoadingSoon();

  int current_world_ = 0;
};

/// The save root, and its main record.
inline UserData& User() { return *UserData::instance; }
inline PublicData& Player() { return User().publicData; }

}  // namespace zaffrin
