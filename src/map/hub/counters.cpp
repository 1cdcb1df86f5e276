/*
 * Keeps the coin and gem numbers of the top bar in step with the save by comparing the two on each
 * update. Coins belong to the selected world, gems to the player as a whole. FlyIn finds where its
 * coins and gems land through CounterOf.
 */
#include "map/hub/counters.h"

#include "core/rewards/item_fly.h"
#include "core/save/user_data.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Property = Analytics::USER_PROPERTIES_TYPE;

// The first balance is written without a float, as nothing was shown before. After that a rise
// from 100 to 150 floats 50, while a fall to 120 only changes the number and the analytics
// property.
void Show(engine::Text& text, std::optional<int>& shown, int balance, Property property) {
  if (shown == balance) return;
  if (shown && balance > *shown) Flights::instance->FloatText(balance - *shown, text.WorldPosition());
  shown = balance;
  text.SetNumber(balance);
  MetricsControl::instance->LogUserProperties(property, balance);
}

}  // namespace

ENGINE_DESCRIBE(MapCounters) {
  FIELD(txtGold);
  FIELD(txtSpoon);
  FIELD(coinIcon_);
  FIELD(gemIcon_);
  FIELD(lives_);
}

void MapCounters::Refresh() {
  Show(*txtGold, coins_, Player().Coin.at(Player().selectworld), Property::sort_currency_current);
  Show(*txtSpoon, gems_, Player().Gem, Property::hard_currency_current);
}

engine::Node* MapCounters::CounterOf(int kind) const {
  switch (kind) {
    case StringData::ItemCoin: return coinIcon_.get();
    case StringData::ItemGem: return gemIcon_.get();
    case StringData::ItemInfinitHeart: return lives_.get();
    default: return nullptr;
  }
}

// Call it only for a kind that has a counter with an Animator.
void MapCounters::Bump(int kind) const { CounterOf(kind)->Get<engine::Animator>()->Play("bump"); }

}  // namespace zaffrin
