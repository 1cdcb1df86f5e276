#pragma once

#include "core/rewards/reward.h"

namespace zaffrin {

struct DataEventGameSpin;

// The rules of the jackpot wheel, apart from its screen.

/// The wheel's tiers go from 0 to this, and stay there.
inline constexpr int kTopWheelTier = 3;
inline constexpr int kWheelTiles = 8;
/// Tile 0 is the jackpot, all gems.
inline constexpr int kJackpotTile = 0;

int JackpotGems(int tier);
/// What a tile of a tier pays, and the item whose picture it shows; none for the jackpot.
Reward WheelPrize(int tier, int tile);
const char* WheelItemName(int tier, int tile);

/// Chooses the tile that the wheel opened with will stop on.
int ChooseWheelTile(const DataEventGameSpin& spin);
/// Draws when and where the next jackpot may land, after one has landed at `tier`.
void DrawNextJackpot(DataEventGameSpin& spin, int tier);
/// Moves the record on for a wheel that has stopped: the next tier, and the wins counted afresh.
void CountWheelStop(DataEventGameSpin& spin);

/// Where the wheel's turn ends for a tile, in degrees: some full turns, and one fewer for the tiles 5 to 7.
float StopAngle(int tile);
/// The sector that the wheel's angle, from 0 to 360, is passing: each peg ticks as it goes by.
int SectorAt(float degrees);

}  // namespace zaffrin
