/*
 * Turns a reward into a change of the save and a flight of icons. Grant credits at once and lets
 * the icons fly as mere show, except for pieces, whose credit travels with the icons as a debt and
 * is made by the first landing. Both ways end in Credit, which changes the balance, asks for a
 * save, and then tells the hub and the reporter.
 */
#include "core/rewards/grant.h"

#include <limits>

#include "core/rewards/item_fly.h"
#include "core/rewards/scene_hub.h"
#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "core/tables/base_data_all.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using namespace StringData;

constexpr int kGemIcons = 6;
constexpr int kCoinIcons = 5;
constexpr float kScatterUnits = 1.5f;

void Add(int& balance, int amount) {
  // The sum is made in 64 bits and capped, so 2147483640 plus 20 gives 2147483647 instead of
  // overflowing.
  balance = static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + amount, std::numeric_limits<int>::max()));
}

void CreditCustomer(const Reward& reward) {
  CustomerData& customer = User().dataCustomer.listCustomerDatas.at(reward.customer);
  if (reward.kind == ItemPiece) return Add(customer.process, reward.amount);
  // A whole customer ignores the reward's amount: it gains the piece_unlock of its table row on
  // top of the pieces already there.
  customer.unlocked = true;
  Add(customer.process, Tables().listBaseCustomer[reward.customer].piece_unlock);
}

void CreditPlayer(const Reward& reward) {
  PublicData& player = Player();
  switch (reward.kind) {
    case ItemGem: return Add(player.Gem, reward.amount);
    case ItemCoin: return Add(player.Coin.at(player.selectworld), reward.amount);
    case ItemInfinitHeart:
      // The new time is added to what is left: 30 minutes on top of 10 end 40 minutes from now.
      player.timeunlimitheart = TimeStringIn(TimeLeft(player.timeunlimitheart) + std::chrono::minutes(reward.amount));
      return;
    default: return Add(player.Item.at(reward.kind), reward.amount);
  }
}

int UsualIcons(int kind) { return kind == ItemGem ? kGemIcons : kind == ItemCoin ? kCoinIcons : 1; }

engine::Vec2 ScatteredSpot() {
  return {platform::RandomFloat(-kScatterUnits, kScatterUnits), platform::RandomFloat(-kScatterUnits, kScatterUnits)};
}

}  // namespace

void Credit(const Reward& reward, std::string_view placement) {
  reward.IsOfCustomer() ? CreditCustomer(reward) : CreditPlayer(reward);
  User().SaveSoon();
  if (SceneHub::current) SceneHub::current->ShowCredit(reward);
  if (Reporter::current && !placement.empty()) Reporter::current->ReportReward(reward, placement);
}

void FlyIcons(const Reward& reward, const Delivery& delivery, Owed onArrival) {
  const int icons = delivery.icons.value_or(UsualIcons(reward.kind));
  // With nothing to land, the debt has to be settled here, or it would wait for SettleOwedRewards.
  if (icons <= 0 || (!delivery.to && !SceneHub::current)) return onArrival.Settle();
  const engine::Vec2 target = delivery.to ? *delivery.to : SceneHub::current->FlyTarget(reward);
  for (int i = 0; i < icons; ++i) {
    const engine::Vec2 start = delivery.from ? *delivery.from : ScatteredSpot();
    // Every icon carries the same debt, so the first landing pays and later ones find it gone.
    Flights::instance->Icon().InitNew(start, target, delivery.atOnce, delivery.scale, reward, onArrival);
  }
}

void Grant(const Reward& reward, const Delivery& delivery) {
  if (reward.kind == ItemPiece) return FlyIcons(reward, delivery, Owe({reward}, delivery.placement));
  Credit(reward, delivery.placement);
  FlyIcons(reward, delivery);
}

void Grant(const Rewards& rewards, const Delivery& delivery) {
  for (const Reward& reward : rewards) Grant(reward, delivery);
}

Owed Owe(Rewards rewards, std::string placement) {
  return Owed([rewards = std::move(rewards), placement = std::move(placement)] {
    for (const Reward& reward : rewards) Credit(reward, placement);
  });
}

}  // namespace zaffrin
