#pragma once

#include <span>

#include "level/level_part.h"
#include "level/tutorials/hints.h"

namespace zaffrin {

/// Chooses a level's lesson and hints, and plays their rows on the tutorial overlay. A script lives only in the
/// overlay's actions and its own timed call, so a hint may interrupt a lesson's wait and the lesson still goes on.
class Tutor : public LevelPart {
  ENGINE_COMPONENT(Tutor);

  /// At the level's start. Either the lesson that it chooses starts the spawner, or it does so itself.
  void Begin();

  void HintAtBoostersSoon();
  /// Explains the next booster that is on for the first time.
  void inittutorialBoost() { Offer(BoosterHints()); }
  /// A customer who could give a like has arrived.
  void HintAtLikeSoon();
  void HintAtTrash();

 private:
  void Offer(std::span<const Hint> hints);
  void Show(const Script& script, size_t index = 0);
  void Advance(const Script& script, size_t index);
  void Finish(const Script& script, Deed end);

  engine::Ref<TutorialControl> tutorialControl;
};

}  // namespace zaffrin
