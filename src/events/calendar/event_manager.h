#pragma once

#include <string>
#include <vector>

#include "core/save/time_strings.h"
#include "engine/engine.h"

namespace zaffrin {

enum class EventState { None, FoodCourt, FoodTruck, PlayingEvent };
enum class EventSpecialState { None, MotherDay, LoveEvent, Noel, Halloween };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
std::vector<std::string_view> EnumNames(Weekday);

/// The event calendar. From the UTC date and the save it decides which map event and which special event run, renews
/// their windows and does the daily reset. Each map makes it anew, and it lives on through the levels that follow;
/// before the first map there is none, and so no event.
class EventManager : public engine::Component {
  ENGINE_COMPONENT(EventManager);

  static inline engine::Ref<EventManager> instance;

  // These also answer when there is no calendar.
  static bool Runs(EventState event) { return instance && instance->eventState == event; }
  static bool Runs(EventSpecialState event) { return instance && instance->eventSpecialState == event; }
  /// Whether the battle pass is in season, and open to this player.
  static bool CheckBattlePass();

  /// Looks at the whole calendar again, as the hub does when it starts.
  void ChangeEvent();
  void CheckEvent();
  void CheckEventSpecial();
  /// The daily reset of the player's allowances.
  void CheckDailyBonus();

  // A map event's check renews its window when that is over. It answers false on the window's last day.
  bool CheckEventFoodCourt();
  bool CheckEventFoodTruck();
  bool CheckEventPlaying();
  static bool CheckEventMotherDay();
  static bool CheckHalloween();
  static bool CheckEventLove();
  /// Whether the month's double-gem day is running. It opens the month's window if need be.
  bool CheckX2Gem();

  // These top up the run's list of different trucks, or of restaurants.
  static void RandomTruck();
  static void RandomFoodCourt();

  Time BattlePassEnd() const;

  EventState eventState = EventState::None;
  EventSpecialState eventSpecialState = EventSpecialState::None;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnSceneLeave() override { CancelAllCalls(); }

  Weekday day1FoodTruck{};
  Weekday day2FoodTruck{};
  Weekday day1FoodCorp{};
  Weekday day1Playing{};
  // Dates are "MM/dd", and take their year from the clock.
  std::string timeStartBattlePass;
  std::string timeEndBattlePass;  ///< Its last day.
  std::vector<std::string> timeStartX2Gem;
};

}  // namespace zaffrin
