/*
 * Keeps the playing event's chain of 15 missions in step with the level being played, and shows
 * its progress in a popup. The count and the level asked for live in the save, and CountWin and
 * CountLoss touch them only when that record matches the current level and world.
 */
#include "level_ui/rescue/mission_reminder.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "events/calendar/event_manager.h"
#include "level/game_manager.h"

namespace zaffrin {
namespace PlayingMission {
namespace {

DataEventPlaying& Record() { return User().eventData.dataEventPlaying; }

bool AsksForThisLevel() {
  const GameManager& level = *GameManager::instance;
  // level_mission is one less than the table's level: 4 matches level 5.
  return level.IsWorldLevel() && Record().level_mission == level.baseMap->level - 1 &&
         Record().world_mission == Player().selectworld;
}

}  // namespace

int Done() { return Record().index_mission; }

bool IsAtStake() { return EventManager::Runs(EventState::PlayingEvent) && AsksForThisLevel(); }

void CountWin() {
  if (!AsksForThisLevel()) return;
  Record().reset_mission = false;
  if (++Record().index_mission < kMissions) return User().GetNextLevelEventPlaying();
  // Reached on the fifteenth win. No level from 1 up matches -1, so later wins are not counted.
  Record().level_mission = -1;
}

void CountLoss() {
  if (AsksForThisLevel()) User().GetNextLevelEventPlaying();
}

void GiveUp() {
  Record().index_mission = 0;
  Record().reset_mission = true;
}

}  // namespace PlayingMission

ENGINE_DESCRIBE(UINhacNho) {
  FIELD(txtCount);
  FIELD(imgTienTrinh);
  HANDLER(KeepPlaying);
}

void UINhacNho::OnEnable() {
  txtCount->SetText(fmt::format("{} / {}", PlayingMission::Done(), PlayingMission::kMissions));
  imgTienTrinh->SetFill(static_cast<float>(PlayingMission::Done()) / PlayingMission::kMissions);
}

void UINhacNho::KeepPlaying() { PopupStack::instance->Close(node()); }

}  // namespace zaffrin
