#pragma once

#include <optional>
#include <vector>

#include "level/level_part.h"

namespace zaffrin {

/// Sends idle customers to free spots, with orders drawn from the level's queue, until its time or customers run out.
/// Only one chain of arrivals runs: each start replaces the one before.
class Spawner : public LevelPart {
  ENGINE_COMPONENT(Spawner);

  void RefillQueue() { listOderChar = level().listOderChars; }

  /// Starts the arrivals, at once or after a wait.
  void CallGenMap(double delay = 0) { Restart(GenMap(delay)); }
  /// Starts them after the level's first delay.
  void GenMapFirt() { CallGenMap(level().timeFirtDelaySpawn); }
  /// The same, but the first customer has the queue's first order.
  void GenMapFirt1() { Restart(ScriptedArrival()); }
  void Stop() { StopAllRoutines(); }

  /// Stands a lesson's customer at the counter with the queue's first order and a share of full patience. `spot` counts
  /// among the free ones; without it any will do.
  void PlaceTutorialCustomer(float patience = 1, std::optional<int> spot = {});

 private:
  void Restart(engine::Routine arrivals);
  engine::Routine GenMap(double delay);
  engine::Routine ScriptedArrival();
  static bool HasRoom();
  std::vector<int> TakeOrder(int index);

  std::vector<ListOderChar> listOderChar;
};

}  // namespace zaffrin
