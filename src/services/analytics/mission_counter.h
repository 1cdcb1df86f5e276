#pragma once

#include <string_view>

#include "engine/ref.h"

namespace zaffrin {

/// The holder of today's missions, which a component implements. There is none before the run's first map.
class MissionCounter {
 public:
  static inline engine::Ref<MissionCounter> current;

  virtual void CheckMissionCount(std::string_view id, int value) = 0;
  /// Sets a mission that asks for a streak back to 0.
  virtual void resetMissionCount(std::string_view /*id*/) {}

 protected:
  ~MissionCounter() = default;
};

/// Adds to the daily mission of that id, if there is one.
inline void CountMission(std::string_view id, int value) {
  if (MissionCounter::current) MissionCounter::current->CheckMissionCount(id, value);
}

}  // namespace zaffrin
