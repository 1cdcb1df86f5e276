#pragma once

#include "check/check.h"

namespace zaffrin {

/// Writes the level files that `options` wants, and the prices of their restaurants, into the game's assets. A
/// restaurant with a tier that cannot be played is reported, and keeps the levels that it had.
void GenerateLevels(const CheckOptions& options, Report& report);

}  // namespace zaffrin
