#pragma once

#include "core/save/records/worlds.h"

// What the end of a world level does to the save.
namespace zaffrin {

/// What a win has paid, as its panel shows it.
struct Winnings {
  int coinLine = 0;
  int combo = 0;
  int streakCoins = 0;  ///< Rovu Delight's tenth, on top of both.
  int gems = 0;
  bool key = false;
  bool ticket = false;
  int stars = 0;       ///< The level's tiers that are now done.
  bool extra = false;  ///< All of them were done before.
};

/// Pays a win and moves the level on. `coin` is the goal's count, and `rovuPieces` those held before this level.
Winnings PayWin(int coin, int combo, int rovuPieces);
/// Pays for the double-coins ad, and answers how much.
int PayDoubleCoins(int coin, int combo);
/// Counts a loss, and takes its life.
void CountLoss(bool ruleBroken);

DataLevel& PlayedRecord();
/// The tier that the played level offers next, from 0; 3 once all are done.
int NextTierIndex();

}  // namespace zaffrin
