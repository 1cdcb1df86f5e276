#pragma once

#include <span>

#include "level/tutorials/script.h"

namespace zaffrin {

/// Marks the first of the hints that applies and has not been shown, and gives its script. Null if there is none.
const Script* TakeHint(std::span<const Hint> hints, const BaseMap& level);

std::span<const Hint> TimeHint();
/// Of the level's rule, its goal and the pause menu.
std::span<const Hint> RuleHints();
/// Each leads on to the next.
std::span<const Hint> BoosterHints();
std::span<const Hint> LikeHint();
/// It has no flag of its own, but is shown three times in all. Null after that.
const Script* TakeTrashHint();

}  // namespace zaffrin
