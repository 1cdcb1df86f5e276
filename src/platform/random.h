#pragma once

#include <cstdint>

// The game's one source of chance. A seed gives the same numbers with every compiler and standard library.
namespace platform {

/// Starts the sequence afresh.
void SeedRandom(std::uint64_t seed);

/// From `low` up to but not including `highExclusive`; `low` when the range is empty.
int RandomInt(int low, int highExclusive);
/// From `low` to `high`.
float RandomFloat(float low = 0, float high = 1);

}  // namespace platform
