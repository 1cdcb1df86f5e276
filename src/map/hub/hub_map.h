#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// What the hub needs of the map below it. The scene's map controller implements it, and sets `current` to itself when
/// it is created.
class HubMap {
 public:
  static inline engine::Ref<HubMap> current;

  /// Where a level's node stands in the world. An event map answers for its current level, whatever is asked.
  virtual engine::Vec2 LevelPosition(int level) = 0;
  /// Does what a tap on a level's node does. An event map opens its current level, whatever is asked.
  virtual void OpenLevel(int level) = 0;
  /// Where the gate after the current stage stands; nothing in the last stage or on an event map.
  virtual std::optional<engine::Vec2> NextGatePosition() = 0;
  /// A key has landed on that gate.
  virtual void FinishMoveKey() = 0;
  /// Brings the current stage's nodes out of `gate` one by one, and moves the marker to the first.
  virtual engine::Routine VisibleLevel(engine::Ref<engine::Node> gate) = 0;
  /// Starts the first map hint that is due, if there is one.
  virtual bool CheckShowtutorial() = 0;

 protected:
  ~HubMap() = default;
};

}  // namespace zaffrin
