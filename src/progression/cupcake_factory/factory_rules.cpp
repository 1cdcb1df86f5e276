/*
 * Reads the factory's level, figures and stock straight from the player's save.
 */
#include "progression/cupcake_factory/factory_rules.h"

#include <algorithm>

#include "core/save/time_strings.h"
#include "core/save/user_data.h"

namespace zaffrin {
namespace {

// A level beyond either end reads the nearest entry: with five entries, level 7 gives the fifth.
// The list must hold at least one.
int At(const auto& figures, int level) { return figures.at(std::clamp<int>(level, 0, figures.size() - 1)); }

}  // namespace

bool CupcakeReady() { return !IsAhead(Player().timecupcake); }

int FactoryLevel() { return std::clamp(Player().levelcupcake, 0, kFactoryTopLevel); }

int ClaimAmount(int level) { return At(Player().newCupcake.list_claim_amount, level); }

int StoreLimit(int level) { return At(Player().newCupcake.list_store_limit, level); }

int UpgradePrice(int level) { return At(Player().newCupcake.list_price, level); }

int& CupcakeStock() { return Player().Item.at(StringData::ItemCupCake); }

}  // namespace zaffrin
