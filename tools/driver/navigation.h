#pragma once

#include "driver/driver.h"

namespace zaffrin {

/// Whether a world map is showing with nothing over it.
bool OnQuietMap(Driver& driver);

/// Gets from wherever the game is to a quiet world map, as a player in a hurry would: by following lessons, claiming
/// what must be claimed, leaving levels and closing everything else. It buys nothing.
Outcome ReachMap(Driver& driver);

}  // namespace zaffrin
