#pragma once

#include <deque>

#include "level/stations/shared/station.h"

namespace zaffrin {

/// A job of the mover.
struct PosandTimeCook {
  engine::Vec2 pos;  ///< In the world.
  double timeStart = 0;
};

/// The mover: a worker or tool that goes from slot to slot of an automatic kitchen while they cook, and then home.
/// It is only for show, and never changes the cooking.
class MoveObject : public StationPart {
  ENGINE_COMPONENT(MoveObject);

  /// `_timeMove` is how long a job may last.
  void Init(int level, float _timeMove);
  void AddPos(PosandTimeCook _v);

  /// Each turn of the work loop "anim0".
  void EndAnim();
  /// The end of the finishing clip "anim1".
  void EndAnim2();

 private:
  void Move();
  bool IsDue() const;

  engine::Ref<engine::Animator> anim;
  /// Its home, by the kitchen's upgrade level.
  std::vector<engine::Vec2> posStart;

  std::deque<PosandTimeCook> listPos;  // the jobs, oldest first
  float timeMove = 0;
  engine::Vec2 pos0;
  int restingIndex_ = 0;
};

}  // namespace zaffrin
