/*
 * Adds progress of the level's own kind and redraws the goal; gold gets no click sound here.
 */
#include "level/scoring/goal.h"

#include "core/audio/audio_controller.h"

namespace zaffrin {

ENGINE_DESCRIBE(Goal) {}

void Goal::AddTarget(int value, TypeLevelTarget tar) {
  if (!Is(tar)) return;
  curTarget_ += value;
  hud().ShowProgress(curTarget_, level().valueTarget);
  hud().BumpGoal();
  if (tar != TypeLevelTarget::gold) AudioController::instance->ClickTarget();
}

}  // namespace zaffrin
