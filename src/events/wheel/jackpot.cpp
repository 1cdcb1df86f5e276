/*
 * Holds the wheel's prizes by tier and decides on which tile it stops. DrawNextJackpot fixes in
 * the save which tier the next jackpot belongs to and how many stops must pass first;
 * CountWheelStop counts those stops, and ChooseWheelTile compares the two. The prize and name
 * lookups clamp their tier and tile, so a value out of range still finds an entry.
 */
#include "events/wheel/jackpot.h"

#include <array>
#include <cmath>

#include "core/save/records/events.h"
#include "core/tables/string_data.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using namespace StringData;

constexpr std::array<int, kTopWheelTier + 1> kJackpotGems{100, 300, 1000, 3000};
constexpr char kHeartTime[] = "timeunlimitheart";

struct Tile {
  int kind;
  int amount;
  const char* item;
};
/// By tier, then by tile from 1.
constexpr Tile kTiles[kTopWheelTier + 1][kWheelTiles - 1] = {
    {{ItemCustomer, 1, StringItemCustomer},
     {ItemAdd30s, 1, StringItemAdd30s},
     {ItemSecondChange, 1, StringItemSecondChange},
     {ItemCrazyCombo, 1, StringItemCrazyCombo},
     {Itemx2Coin, 1, StringItemx2Coin},
     {ItemCandyRain, 1, StringItemCandyRain},
     {ItemInfinitHeart, 30, kHeartTime}},
    {{ItemCustomer, 1, StringItemCustomer},
     {ItemAdd30s, 1, StringItemAdd30s},
     {ItemAutoServe, 1, StringItemAutoServe},
     {ItemCrazyCombo, 1, StringItemCrazyCombo},
     {Itemx2Coin, 1, StringItemx2Coin},
     {ItemCandyRain, 2, StringItemCandyRain},
     {ItemInfinitHeart, 30, kHeartTime}},
    {{ItemCustomer, 1, StringItemCustomer},
     {ItemBurnProofer, 1, StringItemBurnProofer},
     {ItemAutoServe, 1, StringItemAutoServe},
     {ItemCrazyCombo, 1, StringItemCrazyCombo},
     {Itemx2Coin, 1, StringItemx2Coin},
     {ItemCandyRain, 3, StringItemCandyRain},
     {ItemInfinitHeart, 60, kHeartTime}},
    {{ItemInstaCook, 1, StringItemInstaCook},
     {ItemBurnProofer, 1, StringItemBurnProofer},
     {ItemAutoServe, 1, StringItemAutoServe},
     {ItemCrazyCombo, 1, StringItemCrazyCombo},
     {Itemx2Coin, 1, StringItemx2Coin},
     {ItemCandyRain, 3, StringItemCandyRain},
     {ItemInfinitHeart, 60, kHeartTime}},
};

/// By tile.
constexpr std::array<float, kWheelTiles> kStopAngles{-2160, -2205, -2250, -2295, -2340, -2025, -2070, -2115};

/// The wheels that must stop before the next jackpot, by the tier that it is drawn for: from the first, less its top.
constexpr std::array<std::pair<int, int>, kTopWheelTier + 1> kJackpotWaits{{{15, 25}, {25, 45}, {30, 55}, {50, 80}}};
constexpr int kCandidatesAfterHighJackpot = 10;

int Tier(int tier) { return std::clamp(tier, 0, kTopWheelTier); }

}  // namespace

int JackpotGems(int tier) { return kJackpotGems[Tier(tier)]; }

// The table leaves out the jackpot, hence the shift by one: tier 1, tile 3 reads kTiles[1][2], one
// ItemAutoServe.
Reward WheelPrize(int tier, int tile) {
  if (tile == kJackpotTile) return {ItemGem, JackpotGems(tier)};
  const Tile& entry = kTiles[Tier(tier)][std::clamp(tile, 1, kWheelTiles - 1) - 1];
  return {entry.kind, entry.amount};
}

const char* WheelItemName(int tier, int tile) {
  return tile == kJackpotTile ? "" : kTiles[Tier(tier)][std::clamp(tile, 1, kWheelTiles - 1) - 1].item;
}

int ChooseWheelTile(const DataEventGameSpin& spin) {
  // A jackpot whose wait is over still holds back until the wheel stands at the tier it was drawn
  // for. The random draw below excludes its upper bound, so it cannot land on the jackpot.
  if (spin.indexSpin == spin.indexJackPot && spin.countTimeNoJackPot >= spin.nextTimeCanJackpot) return kJackpotTile;
  return platform::RandomInt(1, kWheelTiles);
}

void DrawNextJackpot(DataEventGameSpin& spin, int tier) {
  std::vector<int>& candidates = spin.listJackPockCanopen;
  // A jackpot of tier 2 or 3 adds ten candidates of 0 or 1. Each draw uses one up, so this draw
  // and at least nine more come from the list instead of the odds below.
  if (tier >= 2) {
    for (int i = 0; i < kCandidatesAfterHighJackpot; ++i) candidates.push_back(platform::RandomInt(0, 2));
  }
  if (!candidates.empty()) {
    const int at = platform::RandomInt(0, static_cast<int>(candidates.size()));
    spin.indexJackPot = candidates[at];
    candidates.erase(candidates.begin() + at);
  } else {
    const int r = platform::RandomInt(0, 1001);
    // Of the 1001 values from 0 to 1000, one gives tier 3, ten give tier 2, 290 give tier 1 and
    // 700 give tier 0.
    spin.indexJackPot = r == 1000 ? 3 : r >= 990 ? 2 : r >= 700 ? 1 : 0;
  }
  const auto [first, end] = kJackpotWaits[Tier(spin.indexJackPot)];
  // The end is exclusive: tier 0 waits 15 to 24 stops.
  spin.nextTimeCanJackpot = platform::RandomInt(first, end);
}

// The next wheel starts from no wins and at a higher tier until the top: after the first, the
// badge asks for 2 wins instead of 1.
void CountWheelStop(DataEventGameSpin& spin) {
  spin.indexSpin = std::min(spin.indexSpin + 1, kTopWheelTier);
  spin.countWin = 0;
  ++spin.countTimeNoJackPot;
}

// Neighbouring tiles lie 45 degrees apart: -2205 is six full turns and one sector more. Tiles 5 to
// 7 turn one lap less, as -2025 and -2385 are the same position.
float StopAngle(int tile) { return kStopAngles[std::clamp(tile, 0, kWheelTiles - 1)]; }

int SectorAt(float degrees) { return static_cast<int>(std::trunc((degrees - 22.5f) / 45)); }

}  // namespace zaffrin
