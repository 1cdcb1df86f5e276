#pragma once

#include <vector>

#include "engine/engine.h"
#include "offers/missions/mission_table.h"
#include "services/analytics/mission_counter.h"

namespace zaffrin {

struct ItemDailyMission;

/// Today's ten missions. On a new UTC day it draws them from the table, seven plain ones and three hard ones; it counts
/// what the whole game reports towards them, and swaps one for a fresh one after an ad. Each map makes it anew, and
/// it lives on through the levels that follow; before the first map there is none, and so nothing counts.
class DailyMissionBase : public engine::Component, public MissionCounter {
  ENGINE_COMPONENT(DailyMissionBase);

  static constexpr int kMissions = 10;

  static inline engine::Ref<DailyMissionBase> instance;

  void CheckMissionCount(std::string_view id, int value) override;
  void resetMissionCount(std::string_view id) override;
  /// Starts a new day when one is due. True when it did, or when a mission is waiting to be collected.
  bool CheckRedMission();
  /// Puts a fresh mission, neither held back nor among today's, in that slot.
  void RefreshMission(int index);

  // Today's slots. A slot that is absent or names no mission of the table has no entry.

  const BaseMission* Entry(int index) const;
  ItemDailyMission& Slot(int index) const;
  int Target(int index) const;
  int Gems(int index) const;
  /// Reached and not yet collected.
  bool IsReady(int index) const;

  std::vector<BaseMission> baseDailyMissions;

 private:
  /// Which missions a draw takes.
  enum class Kind { kPlain, kHard, kAny };

  void OnBound() override;
  void OnCreate() override;

  bool IsNewDay() const;
  void CreateNewMission(int index);
  void RandomMission(int indexMin, int indexMax, int indexCount, Kind kind);
  /// True while the player is too early in the game for that mission.
  bool CheckLevel(int index) const;
  /// The first of today's slots with that mission, or -1.
  int SlotOf(std::string_view id) const;

  std::vector<int> listRandomIndex;  ///< The table's indexes in slot order, once this manager has drawn.
};

}  // namespace zaffrin
