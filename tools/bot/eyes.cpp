/*
 * Turns the live state of slots and customers into the slightly delayed picture that a planner can
 * work on. The constructor gives each of the wiring's holders one sight and one worktop spot at
 * the same index, so that index must stay valid for as long as these eyes are used. Each Look
 * first refreshes the guests, then stamps changed holders with the moment they count as noticed,
 * and last rebuilds the spots, with times counted from now.
 */
#include "bot/eyes.h"

#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/shared/burning_slot.h"

namespace zaffrin::bot {
namespace {

/// About how long it takes to clear or scrub a slot, or to have a pot cooking again.
constexpr float kChoreSeconds = 2;

const KitchenFireControl* FireKitchenOf(const DishHolder& slot) {
  return slot.node().GetInParents<KitchenFireControl>();
}

}  // namespace

Eyes::Eyes(Wiring& wiring, const Crowd& crowd, bool mayDiscard)
    : wiring_(wiring), crowd_(crowd), mayDiscard_(mayDiscard) {
  for (const DishHolder* holder : wiring.holders) {
    if (const auto* slot = dynamic_cast<const BurningSlot*>(holder)) {
      const KitchenFireControl* kitchen = FireKitchenOf(*slot);
      const bool pot = kitchen && kitchen->cookType == KitchenFireControl::CookType::CanReplayCook;
      // The spot number is the size of the list before this holder's sight is added, so this must
      // stay ahead of the push below.
      fires_.push_back({static_cast<int>(sights_.size()), slot, pot});
    }
    sights_.push_back({dynamic_cast<const CookingSlot*>(holder)});
  }
  worktop_.spots.resize(sights_.size());
}

bool Eyes::HasNoticed(int spot) const { return sights_[spot].noticedAt <= engine::GameTime(); }

double Eyes::Lull() const { return engine::GameTime() - lastArrival_; }

bool Eyes::Look(bool ownDoing) {
  bool news = LookAtCustomers();
  for (size_t index = 0; index < sights_.size(); ++index) {
    const DishHolder& holder = *wiring_.holders[index];
    Sight& sight = sights_[index];
    if (holder.foodState != sight.state || holder.nameId != wiring_.dishes.Id(sight.dish)) {
      // A change seen at 10.0 counts as noticed at 10.4, or at once if the bot made it. A further
      // change before then starts the delay afresh.
      sight = {sight.slot, holder.foodState, wiring_.dishes.Of(holder.nameId),
               engine::GameTime() + (ownDoing ? 0 : kReactionSeconds)};
      news = true;
    }
    worktop_.spots[index] = SpotAt(index);
  }
  for (const Fire& fire : fires_) {
    if (fire.isPot && fire.slot->IsCooked()) worktop_.spots[fire.spot].readyAt = kChoreSeconds;
  }
  // A slot that cooks by itself is only ever busy or idle. Its portions are on their way to the counters.
  for (const Batch& batch : wiring_.batches) {
    // Several batches can share a slot, so its time is kept while the rest is blanked. This has to
    // follow the loop over all spots, which would otherwise overwrite the portions that Fill puts
    // on the counters.
    Spot& slot = worktop_.spots[batch.slot];
    slot = {.readyAt = slot.readyAt};
    if (sights_[batch.slot].state == FoodState::cook) batch.Fill(worktop_, slot.readyAt);
  }
  return news;
}

Spot Eyes::SpotAt(int index) const {
  const Sight& sight = sights_[index];
  const float unnoticed = std::max(0.0, sight.noticedAt - engine::GameTime());
  switch (sight.state) {
    case FoodState::cook: {
      const KitchenFireControl* kitchen = FireKitchenOf(*sight.slot);
      // Food in its first stage is only prepared, so the planner will not serve it. With 3 seconds
      // left it is ready at 3.4.
      return {sight.dish, kitchen && kitchen->IsInFirstStage() ? Stage::kPrepared : Stage::kFull,
              static_cast<float>(sight.slot->SecondsLeft()) + kReactionSeconds};
    }
    // Unless burnt food may be discarded, its slot is reserved, which keeps plans from counting on
    // it.
    case FoodState::fire: return {kNoDish, mayDiscard_ ? Stage::kEmpty : Stage::kReserved, kChoreSeconds};
    case FoodState::canclean: return {kNoDish, Stage::kEmpty, kChoreSeconds};
    case FoodState::wait:
      if (sight.slot && sight.dish != kNoDish) return {sight.dish, Stage::kPrepared, unnoticed};
      [[fallthrough]];
    default: return {sight.dish, sight.dish == kNoDish ? Stage::kEmpty : Stage::kFull, unnoticed};
  }
}

bool Eyes::LookAtCustomers() {
  std::erase_if(guests_, [](const Guest& guest) { return guest.customer->listFood().empty(); });
  for (const auto& customer : crowd_.listCharOder()) {
    if (customer->listFood().empty() || std::ranges::count(guests_, customer.get(), &Guest::customer) > 0) continue;
    lastArrival_ = engine::GameTime();
    guests_.push_back({customer.get(), lastArrival_ + kReactionSeconds});
  }
  const std::vector<Dish> before = orders_;
  orders_.clear();
  customers_.clear();
  for (const auto& [customer, noticedAt] : guests_) {
    // Guests are appended as they come and all get the same delay, so nobody after the first
    // unnoticed one can be noticed yet.
    if (noticedAt > engine::GameTime()) break;
    for (const ListIDFoodRenderChar& dish : customer->listFood()) {
      orders_.push_back(wiring_.dishes.Of(dish.id));
      customers_.push_back(customer);
    }
  }
  // A new customer is thus news when noticed, not on arrival.
  return orders_ != before;
}

}  // namespace zaffrin::bot
