/*
 * Wraps a hint's callbacks so that each closes the hint before it runs.
 */
#include "map/lessons/hint.h"

namespace zaffrin {

void ShowHint(TutorialStep step, bool staysOnOutside) {
  const auto closing = [](engine::Action then) {
    return [then] {
      // Closing comes first, or a hint opened by the callback would be closed at once.
      TutorialControl::instance->Close();
      if (then) then();
    };
  };
  step.action = closing(step.action);
  if (step.outside || !staysOnOutside) step.outside = closing(step.outside);
  step.timeScale = 1;
  TutorialControl::instance->Init(std::move(step));
}

void BlockTaps() { TutorialControl::instance->Init({.timeScale = 1, .isFull = TapMode::kAnywhereClear}); }

}  // namespace zaffrin
