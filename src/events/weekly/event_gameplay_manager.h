#pragma once

#include <array>

#include "core/save/time_strings.h"
#include "engine/engine.h"

namespace zaffrin {

/// The three weekly events that run inside levels, one at a time, by a rotation of twelve weeks.
enum WeeklyEvent { kNoWeeklyEvent = -1, kJackpotSpin = 0, kSugarDeluxe = 1, kRovuDelight = 2 };

/// Picks the week's gameplay event and keeps its window. It lives on the start screen's game object for the whole run,
/// and makes its choice once a run (and again after a restore from the server), on the first check that finds the
/// player online, past level 15 and events switched on.
class EventGameplayManager : public engine::Component {
  ENGINE_COMPONENT(EventGameplayManager);

  static inline engine::Ref<EventGameplayManager> instance;
  /// The running kind, and none without a manager.
  static int Kind() { return instance ? instance->CheckEventManager() : kNoWeeklyEvent; }
  /// The time left for the countdowns; none without a manager.
  static TimeSpan EndsIn() { return instance ? instance->GetEndTime() : TimeSpan::zero(); }

  /// Counted wins that open the wheel, by its tier.
  static constexpr std::array<int, 4> targetWinSpin{1, 2, 4, 8};
  /// Counted wins of the whole event at which each cake is won.
  static constexpr std::array<int, 5> targetWinSugar{2, 5, 9, 16, 25};

  void Init();
  int CheckEventManager();
  /// Whether the event's popup has nothing left to show in this window: shown already, or no event runs.
  bool CheckFirstOpen();
  void SetFirstOpen();
  /// Until the window ends; never less than zero.
  TimeSpan GetEndTime() const;
  int GetNewEvent();
  int GenerateNewEvent();
  void ResetNewEvent(int index, float days);
  void CreateEventSpin();
  void CreateEventSugar();
  void CreateEventRovu();
  /// Writes the save, while an event has been chosen in this run.
  void SaveData();
  void InitDataEventGame() { Latch(); }

  /// The weekly kind that runs on a day, by the rotation alone: -1 on Sunday.
  static int KindOn(Time day);
  /// How many days the window that holds `day` has left, its own included.
  static int DaysLeftOn(Time day);

 private:
  bool Latched() const;
  /// `strict` asks for `enableEvent` to be exactly 1, as choosing an event does.
  static bool GateOpen(bool strict);
  /// Chooses or keeps the week's event, when the gate lets it. True once it has.
  bool Latch();

  bool isInitEvent = false;
  int latchedSave_ = -1;  // which of the save root's records the choice was made on
};

}  // namespace zaffrin
