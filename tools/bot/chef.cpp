/*
 * Picks the next gesture by trying kinds of work in a fixed order of urgency. Look marks the
 * agenda as stale when something changed, and Choose then plans the orders anew from what the eyes
 * see. Each candidate move is first tried on a copy of the worktop through After, so nothing is
 * suggested that would have to wait. The helpers return an empty choice when they have nothing to
 * do, which passes the turn to the next one.
 */
#include "bot/chef.h"

#include "engine/widgets/control.h"
#include "level/customers/customer.h"
#include "level/game_manager.h"
#include "level/stations/dish/food_render.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/shared/burning_slot.h"

namespace zaffrin::bot {
namespace {

/// Food with less time than this left on the fire comes before everything else.
constexpr double kAboutToBurnSeconds = 2.2;

// Holding dishes back for a combo.
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 5;
constexpr double kRunGoesOnSeconds = 1.8;
constexpr float kLeastPatienceHeld = 0.45f;
constexpr double kLongestLullSeconds = 7;
constexpr int kLastSeconds = 6;

Gesture TapOn(const engine::Component& slot, bool twice = false) {
  return {{slot.node().Get<engine::Control>()}, twice};
}

}  // namespace

// The eyes are built from wiring_ and mayDiscard_, and members are initialised in the order of
// their declaration, so both must stay declared ahead of eyes_.
Chef::Chef(GameManager& game)
    : game_(game),
      mayDiscard_(game.Rule() != TypeLevel2::notTrash && game.Rule() != TypeLevel2::all),
      wiring_(*game.kitchenManager),
      eyes_(wiring_, *game.crowd, mayDiscard_) {}

std::optional<Gesture> Chef::Choose() {
  using enum Move::Kind;
  // Planning is repeated only after a change; the exchange clears the mark in the same step.
  if (std::exchange(stale_, false)) agenda_ = PlanOrders(wiring_, eyes_.worktop(), eyes_.orders());
  if (Choice rescue = SaveFromBurning()) return rescue;

  Choice work = FollowPlans({kUnload});
  if (!work) work = TendSlots();
  if (!work) work = FollowPlans({kCook, kStock});
  if (!work) work = FollowPlans({kAdd, kPass});
  // Serving goes ahead of the work found above, but is asked later because a combo is held back
  // while there is work. Work that is passed over is not stored and has to be found again on a
  // later turn.
  if (Choice serving = Serve(work.has_value())) return serving;
  if (!work) work = ClearLeftovers();
  if (!work) work = StockUp();
  if (!work && agenda_.plans.empty() && !eyes_.orders().empty()) stumpedBy_ = eyes_.orders().front();
  return work;
}

std::optional<Worktop> Chef::After(const Move& move, const Worktop& before) const {
  Worktop after = before;
  // A clock above 0 means that the move succeeds only after waiting for something.
  if (!Try(move, after) || after.clock > 0) return std::nullopt;
  return after;
}

Chef::Choice Chef::SaveFromBurning() const {
  const Eyes::Fire* worst = nullptr;
  for (const Eyes::Fire& fire : eyes_.fires()) {
    if (!fire.slot->IsCooked() || !eyes_.HasNoticed(fire.spot)) continue;
    // The limit tightens with each find: with 2.0 and then 1.5 seconds left the second slot wins,
    // while one with 3.0 is never taken.
    if (fire.slot->SecondsLeft() < (worst ? worst->slot->SecondsLeft() : kAboutToBurnSeconds)) worst = &fire;
  }
  if (!worst) return std::nullopt;
  const Dish dish = eyes_.worktop().spots[worst->spot].dish;
  // Matches an outlet that serves straight from this slot and from nowhere else.
  const auto sells = [&](const Outlet& outlet) { return outlet.spots == Spots{worst->spot}; };
  const bool ordered = std::ranges::count(eyes_.orders(), dish) > 0 && std::ranges::any_of(wiring_.outlets, sells);
  if (worst->isPot || ordered) return TapOn(*worst->slot);

  const auto unloads = [&](const Worktop& worktop) {
    return std::ranges::any_of(wiring_.moves, [&](const Move& move) {
      const auto after = move.kind == Move::Kind::kUnload ? After(move, worktop) : std::nullopt;
      return after && after->spots[worst->spot].stage == Stage::kEmpty;
    });
  };
  if (unloads(eyes_.worktop())) return TapOn(*worst->slot);
  // It may only lack something to go onto.
  for (const Move& move : wiring_.moves) {
    // Looks one move ahead: the move is made now if the slot could be unloaded right after it.
    // Cooking is left out.
    const auto after = move.kind == Move::Kind::kCook ? std::nullopt : After(move, eyes_.worktop());
    if (after && unloads(*after)) return Gesture{move.controls};
  }
  return std::nullopt;
}

bool Chef::IsMade(const Plan& plan) const {
  // A plan may also have no steps because those of an earlier one will make its dish on the way.
  return plan.steps.empty() && eyes_.worktop().spots[plan.spot].dish == eyes_.orders()[plan.order];
}

bool Chef::IsReady(const Plan& plan) const {
  const std::vector<Spot>& spots = eyes_.worktop().spots;
  if (!IsMade(plan) || spots[plan.spot].readyAt > 0) return false;
  if (game_.Rule() != TypeLevel2::notclickfail) return true;
  // A tap offers the dishes in front of this one first, and each that is refused is a wrong tap.
  const int first =
      *std::ranges::find_if(plan.outlet->spots, [&](int spot) { return !wiring_.holders[spot]->nameId.empty(); });
  return std::ranges::count(eyes_.orders(), spots[first].dish) > 0;
}

// Reasons to serve at once come first: a run still going, the last seconds of a timed level, a
// customer losing patience or five dishes ready. Failing those, it holds back while anything is
// still being made. Once all is quiet, three ready dishes or a long lull will do.
bool Chef::IsTimeForCombo(bool busy) const {
  if (engine::GameTime() - lastServed_ < kRunGoesOnSeconds) return true;
  const bool timed = game_.baseMap->typeLevel1 == TypeLevel1::time;
  if (timed && game_.countValueViewT1() <= kLastSeconds) return true;
  int ready = 0;
  for (const Plan& plan : agenda_.plans) {
    if (eyes_.CustomerOf(plan.order).Patience() < kLeastPatienceHeld) return true;
    ready += IsReady(plan);
  }
  if (ready >= kLongestRun) return true;
  const auto cooking = [&](const Plan& plan) { return eyes_.worktop().spots[plan.spot].readyAt > 0; };
  const auto on_the_fire = [](const Eyes::Fire& fire) {
    return fire.slot->foodState == FoodState::cook && !fire.isPot;
  };
  if (busy || std::ranges::any_of(agenda_.plans, cooking) || std::ranges::any_of(eyes_.fires(), on_the_fire))
    return false;
  return ready >= kShortestRun || eyes_.Lull() > kLongestLullSeconds;
}

Chef::Choice Chef::Serve(bool busy) {
  const auto plan = std::ranges::find_if(agenda_.plans, [this](const Plan& one) { return IsReady(one); });
  if (plan == agenda_.plans.end()) return std::nullopt;
  if (game_.baseMap->levelTarget == TypeLevelTarget::combo && !IsTimeForCombo(busy)) return std::nullopt;
  // Noted when the gesture is chosen, not when the tap lands; it keeps IsTimeForCombo true for the
  // next 1.8 seconds.
  lastServed_ = engine::GameTime();
  return Gesture{plan->outlet->controls};
}

bool Chef::SpoilsReadyDish(const Worktop& after) const {
  return std::ranges::any_of(agenda_.plans, [&](const Plan& plan) {
    if (!IsMade(plan)) return false;
    const Dish dish = eyes_.orders()[plan.order];
    const auto needs_it = [&](const Plan& other) { return IsMade(other) && eyes_.orders()[other.order] == dish; };
    // Two finished plans for the same dish need two spots that hold it, so a move that uses up one
    // of them leaves 1 against 2 and is refused.
    return std::ranges::count(after.spots, dish, &Spot::dish) < std::ranges::count_if(agenda_.plans, needs_it);
  });
}

Chef::Choice Chef::FollowPlans(std::initializer_list<Move::Kind> kinds) const {
  for (const Plan& plan : agenda_.plans) {
    for (const Step& step : plan.steps) {
      if (std::ranges::count(kinds, step.move->kind) == 0) continue;
      const std::optional<Worktop> after = After(*step.move, eyes_.worktop());
      // The station chooses the place itself, so the move counts only if it would now make the
      // very change that the plan expects.
      if (after && after->made == step.change && !SpoilsReadyDish(*after)) return Gesture{step.move->controls};
      // What is cooked out of turn might burn before the dish can take it.
      if (step.move->kind == Move::Kind::kCook) break;
    }
  }
  return std::nullopt;
}

Chef::Choice Chef::TendSlots() const {
  for (const auto& [spot, slot, isPot] : eyes_.fires()) {
    if (!eyes_.HasNoticed(spot)) continue;
    const bool dirty = slot->foodState == FoodState::canclean && !slot->foodRender->cleaned;
    // A pot is tapped once whether its food is cooked or burnt; burnt food in other slots takes a
    // double tap and a rule that allows discarding.
    if (dirty || (isPot && (slot->IsCooked() || slot->IsBurnt()))) return TapOn(*slot);
    if (slot->IsBurnt() && mayDiscard_) return TapOn(*slot, /*twice=*/true);
  }
  return std::nullopt;
}

Chef::Choice Chef::ClearLeftovers() const {
  for (int spot : agenda_.leftovers) {
    for (const Outlet& outlet : wiring_.outlets) {
      // Only an outlet whose first spot holds the leftover will do, so that the double tap is not
      // aimed at another dish.
      if (mayDiscard_ && outlet.discards && outlet.spots.front() == spot) return Gesture{outlet.controls, true};
    }
    // What cannot be thrown away is moved on.
    for (const Move& move : wiring_.moves) {
      const std::optional<Worktop> after = After(move, eyes_.worktop());
      if (after && after->spots[spot].stage == Stage::kEmpty) return Gesture{move.controls};
    }
  }
  return std::nullopt;
}

Chef::Choice Chef::StockUp() const {
  for (const Move& move : wiring_.moves) {
    // The move is made without any order asking for it, as long as it works at once.
    if (move.kind == Move::Kind::kStock && After(move, eyes_.worktop())) return Gesture{move.controls};
  }
  return std::nullopt;
}

}  // namespace zaffrin::bot
