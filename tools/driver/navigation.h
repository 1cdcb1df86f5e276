#pragma once

#include "driver/driver.h"

namespace zaffrin {

/// Whether a world map is showing with nothing over it.
bool OnQuietMap(Driver& driver);

/// Gets from wherever the game is to a quiet world map, as a player in a hurry would: by following lessons, claiming
/// what must be claimed, leaving levels and closing everything else. It buys nothing.
Outcome ReachMap(Driver& driver);

/// Drags the world map until the node at the end of `path` can be tapped; false if it cannot be brought into view.
bool ScrollMapTo(Driver& driver, std::string_view path);

/// The node of the scene at a target's path, which begins with the scene's name.
engine::Node* NodeOf(std::string_view path);

}  // namespace zaffrin
