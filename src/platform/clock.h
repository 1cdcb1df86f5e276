#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

UtcTime UtcNow();
/// What the player's wall clock shows at `time`, less UTC.
std::chrono::seconds LocalOffset(UtcTime time);
/// Moves a simulated clock, also backwards. A real clock ignores it.
void AdvanceClock(double seconds);
/// Reads "2031-03-04T15:20:07Z". Needs no platform.
std::optional<UtcTime> ParseUtc(std::string_view text);

}  // namespace platform
