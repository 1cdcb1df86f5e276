#pragma once

#include "core/tutorial/tutorial_control.h"

// A map's hints never stop the clock.
namespace zaffrin {

/// Shows a hint that closes itself before it runs its `action`, or its `outside` on the second tap elsewhere. A hint
/// that `staysOnOutside` and has no `outside` ends only by its `action`.
void ShowHint(TutorialStep step, bool staysOnOutside = false);
/// Catches every tap, unseen, until the next hint is shown.
void BlockTaps();

}  // namespace zaffrin
