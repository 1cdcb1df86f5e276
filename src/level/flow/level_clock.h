#pragma once

#include "level/level_part.h"

namespace zaffrin {

/// A level's limit, in seconds or in customers, and the sign that says that nobody more will come.
class LevelClock : public LevelPart {
  ENGINE_COMPONENT(LevelClock);

  static bool IsTimed() { return level().typeLevel1 == TypeLevel1::time; }

  void Start();
  void Stop() { StopAllRoutines(); }
  /// A rescue: this many more seconds or customers, and the restaurant is open again.
  void Extend(int amount, TypeLevel1 limit);
  /// Changes the count that is shown, in a level with that kind of limit.
  void ChangeType1(int value, TypeLevel1 type1);
  /// One customer fewer is still to come. One who is scripted costs a timed level a second instead.
  void CountArrival() { --curType1_; }
  void ShowClosingSign() { close->SetActive(true); }

  /// The seconds left, or the customers still to come.
  int curType1() const { return curType1_; }
  /// The seconds left, or the customers not yet done.
  int countValueViewT1() const { return countValueViewT1_; }

 private:
  engine::Routine CoolDownType1();

  engine::Ref<engine::Node> close;
  int curType1_ = 0;
  int countValueViewT1_ = 0;
};

}  // namespace zaffrin
