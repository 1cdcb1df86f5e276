#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zaffrin {

/// Puts a player into the local store before the game starts; with both texts empty it leaves the store as it is.
/// `progress` is "W:N": a player in world W who has won the key tiers of its first N levels and of all earlier worlds,
/// and has seen every lesson, hint and notice. `patch` is a JSON merge patch, shaped as `SaveDataUser`, over that
/// player or a new one. It is stored unchecked, so it can also make a damaged save. Returns what is wrong, if anything.
[[nodiscard]] std::optional<std::string> PreparePlayer(std::string_view progress, std::string_view patch);

}  // namespace zaffrin
