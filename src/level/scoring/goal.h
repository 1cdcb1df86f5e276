#pragma once

#include "level/level_part.h"

namespace zaffrin {

/// Progress towards the level's goal: coins, likes, dishes or combo points. It only grows, and past the goal too.
class Goal : public LevelPart {
  ENGINE_COMPONENT(Goal);

  static bool Is(TypeLevelTarget kind) { return level().levelTarget == kind; }

  /// Progress of any other kind than the level's is ignored.
  void AddTarget(int value, TypeLevelTarget tar);
  int curTarget() const { return curTarget_; }
  bool IsReached() const { return curTarget_ >= level().valueTarget; }

 private:
  int curTarget_ = 0;
};

}  // namespace zaffrin
