/*
 * Reads rewards from text and finds their pictures and amount labels. Parse cuts the numbers off
 * the end, and the place of the remaining name in kKindNames becomes the kind by which the other
 * functions choose.
 */
#include "core/rewards/reward.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {
namespace {

using namespace StringData;

// A name's position is its kind number, so the order must match StringData, with "character" last
// as kRewardCharacter.
constexpr std::string_view kKindNames[] = {
    "customer",     "time",          "burn_proofer", "price_doubler", "crazy_combo", "instant_cook",
    "auto_serving", "second_chance", "candy",        "ticket",        "cupcake",     "flower",
    "gem",          "coin",          "hearts",       "piece",         "character"};

constexpr int kKindsOfFlyIcons[] = {ItemGem,          ItemCoin,        ItemSecondChange, ItemCustomer,
                                    ItemAdd30s,       ItemBurnProofer, ItemCrazyCombo,   ItemCandyRain,
                                    ItemInstaCook,    Itemx2Coin,      ItemAutoServe,    ItemCupCake,
                                    ItemInfinitHeart, ItemTicket,      kRewardCharacter, ItemFlower};

constexpr int kMinutesPerHour = 60;

/// Cuts `mark` and the number after it, if they are there, off the end of the text.
bool TakeNumber(std::string_view& text, char mark, int& number) {
  const size_t at = text.find(mark);
  // A missing mark is no error: the number keeps its default, so "gem" means one gem.
  if (at == text.npos) return true;
  const bool read = engine::Parse(text.substr(at + 1), number);
  text = text.substr(0, at);
  return read && number >= 0;
}

}  // namespace

bool Parse(std::string_view text, Reward& reward, const engine::Binding&) {
  reward = {};
  // The customer must be cut off first, since each cut takes all that follows its mark.
  // "piece:5@18" gives customer 18, then amount 5, and leaves "piece", which is kind 15.
  if (!TakeNumber(text, '@', reward.customer) || !TakeNumber(text, ':', reward.amount)) return false;
  reward.kind = static_cast<int>(std::ranges::find(kKindNames, text) - kKindNames);
  // An unknown name gives 17, the size of the list, and is refused.
  return reward.kind < std::ssize(kKindNames);
}

// The icon must lie from 0 to 15, as the table is read without a check.
int KindOfFlyIcon(int flyIcon) { return kKindsOfFlyIcons[flyIcon]; }

engine::Sprite IconOf(const Reward& reward) {
  const BaseDataAll& tables = Tables();
  const auto& coins = tables.baseGold[Player().selectworld].sprImg_coin;
  if (reward.kind == ItemCoin) return coins[BaseGold::kCoin];
  if (reward.kind == Itemx2Coin) return coins[BaseGold::kPriceDoubler];
  if (!reward.IsOfCustomer()) return tables.baseBoosters[reward.kind]._sprite;
  if (reward.customer == kNoCustomer) return tables.baseBoosters[ItemCustomer]._sprite;
  return tables.listBaseCustomer[reward.customer].avaShop;
}

std::string AmountText(const Reward& reward) {
  if (reward.kind != ItemInfinitHeart) return fmt::format("x{}", reward.amount);
  // 90 minutes stay "90m", since only full hours are shortened, as 120 to "2h".
  if (reward.amount % kMinutesPerHour != 0) return fmt::format("{}m", reward.amount);
  return fmt::format("{}h", reward.amount / kMinutesPerHour);
}

}  // namespace zaffrin
