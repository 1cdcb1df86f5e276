#pragma once

#include <chrono>

namespace zaffrin {

// The cupcake factory's rules. Its figures are those that the save was made with, read at a level kept in range.

inline constexpr int kFactoryTopLevel = 4;
inline constexpr int kEarlyCollectGems = 100;
inline constexpr std::chrono::hours kFactoryWait{4};

/// Whether the wait after the last collect is over, so that the next one is free.
bool CupcakeReady();
/// `levelcupcake`, from 0 to the top.
int FactoryLevel();
int ClaimAmount(int level);
int StoreLimit(int level);
int UpgradePrice(int level);
/// The cupcakes in store.
int& CupcakeStock();

}  // namespace zaffrin
