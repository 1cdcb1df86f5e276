#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Finds a player's social-network picture, in the data folder's cache or else by downloading it, and hands it to
/// `show`. With no picture to be had, `show` does not run. Start it as a routine of whatever shows the picture.
engine::Routine LoadProfilePicture(std::string userId, std::function<void(const engine::Sprite&)> show);

}  // namespace zaffrin
