/*
 * Plans the taps for the ordered dishes by trying moves on copies of the worktop. PlanOrders runs
 * one breadth-first search per order and hands the worktop that a plan leaves behind to the next
 * search, so later dishes respect what earlier ones use. Orders that fail are tried again once
 * another plan has changed the worktop. For those that still fail, FindLeftovers looks for
 * finished food whose removal would make one of them possible.
 */
#include "bot/planner.h"

#include <algorithm>

namespace zaffrin::bot {
namespace {

constexpr size_t kMostSteps = 12;
// A soft limit: it is checked after all moves of one attempt have been tried, so a round can end
// somewhat above it.
constexpr size_t kMostAttempts = 400;

/// Some taps, and the worktop after them.
struct Attempt {
  Worktop worktop;
  std::vector<Step> steps;
};

// Only the dishes count; stages and times may differ.
bool HoldsTheSame(const Worktop& one, const Worktop& other) {
  return std::ranges::equal(one.spots, other.spots, {}, &Spot::dish, &Spot::dish);
}

/// A breadth-first search for one dish.
class RecipeSearch {
 public:
  RecipeSearch(const Wiring& wiring, Dish dish) : wiring_(wiring), dish_(dish) {
    for (const Move& move : wiring.moves) {
      // Both sides are sets of bits. A dish with parts 011 keeps a move that gives 010 and drops
      // one that gives 100, and a move that gives 0 never takes part.
      if (move.deed.gives & wiring.dishes.PartsOf(dish)) moves_.push_back(&move);
    }
  }

  /// On success the worktop is left as the plan leaves it.
  std::optional<Plan> Run(Worktop& worktop) {
    std::vector<Attempt> attempts{{worktop}};
    // Each search counts its waits from now, even if the plan before it ended later, so the taps
    // of several plans can overlap.
    attempts.front().worktop.clock = 0;
    for (size_t taps = 0; taps <= kMostSteps && !attempts.empty(); ++taps) {
      // Attempts are checked before they are extended, so a dish that already stands ready gets a
      // plan without steps, and the first round with a hit has the fewest taps.
      if (std::optional<Plan> plan = Soonest(attempts, worktop)) return plan;
      attempts = Extend(attempts);
    }
    return std::nullopt;
  }

 private:
  std::optional<Plan> Soonest(const std::vector<Attempt>& attempts, Worktop& after) const {
    std::optional<Plan> best;
    for (const Attempt& attempt : attempts) {
      for (const Outlet& outlet : wiring_.outlets) {
        for (int index : outlet.spots) {
          const Spot& spot = attempt.worktop.spots[index];
          if (spot.dish != dish_ || spot.stage != Stage::kFull) continue;
          // By now `after` is the worktop of the best attempt so far, so its spot holds the time
          // to beat. On a tie the earlier find stays.
          if (best && spot.readyAt >= after.spots[best->spot].readyAt) continue;
          best = {.steps = attempt.steps, .spot = index, .outlet = &outlet};
          after = attempt.worktop;
        }
      }
    }
    // Reserved, the dish cannot be claimed by the next order. Without a plan `after` is left
    // untouched, which PlanOrders relies on.
    if (best) after.spots[best->spot].stage = Stage::kReserved;
    return best;
  }

  std::vector<Attempt> Extend(const std::vector<Attempt>& attempts) {
    std::vector<Attempt> longer;
    for (const Attempt& attempt : attempts) {
      const size_t first = longer.size();
      for (const Move* move : moves_) {
        trial_ = attempt.worktop;
        if (!Try(*move, trial_) || !Helps({move, *trial_.made}, attempt)) continue;
        const Step step{move, *trial_.made};
        // Of taps that come to the same, only the one that can be made soonest is kept.
        auto twin = std::find_if(longer.begin() + first, longer.end(),
                                 [&](const Attempt& known) { return IsAlike(known.steps.back(), step); });
        if (twin == longer.end()) {
          twin =
              std::ranges::find_if(longer, [&](const Attempt& known) { return HoldsTheSame(known.worktop, trial_); });
        }
        if (twin != longer.end() && twin->worktop.clock <= trial_.clock) continue;
        // A quicker twin is overwritten in place: one that took until 1.5 gives way to one that is
        // done at 1.2.
        Attempt& next = twin != longer.end() ? *twin : longer.emplace_back();
        next = {trial_, attempt.steps};
        next.steps.push_back(step);
      }
      if (longer.size() > kMostAttempts) break;
    }
    return longer;
  }

  static bool IsAlike(const Step& one, const Step& other) {
    return one.move->kind == other.move->kind && one.change == other.change;
  }

  bool Helps(const Step& step, const Attempt& attempt) const {
    // A kitchen's food may go by another name on the counter.
    const Move::Kind kind = step.move->kind;
    const bool starts = (kind == Move::Kind::kCook || kind == Move::Kind::kStock) && step.change.from == kNoDish;
    // Apart from such starts, a tap must lead to something that the dish contains. No attempt
    // repeats a tap of the same kind with the same change, which keeps the search from going round
    // in circles.
    return (starts || wiring_.dishes.IsWithin(step.change.to, dish_)) &&
           std::ranges::none_of(attempt.steps, [&](const Step& earlier) { return IsAlike(earlier, step); });
  }

  const Wiring& wiring_;
  Dish dish_;
  std::vector<const Move*> moves_;
  Worktop trial_;
};

Spots FindLeftovers(const Wiring& wiring, const Worktop& now, const Worktop& planned, const std::vector<Dish>& stuck) {
  Spots leftovers;
  for (int index = 0; index < std::ssize(planned.spots); ++index) {
    const Spot& spot = planned.spots[index];
    // Only food that is finished, unclaimed and the same as before planning qualifies.
    if (spot.stage != Stage::kFull || spot.readyAt > 0 || spot.dish != now.spots[index].dish) continue;
    const auto frees = [&](Dish dish) {
      Worktop cleared = planned;
      // Each spot is cleared alone, on a copy, so the trials do not influence each other.
      cleared.spots[index] = {};
      return RecipeSearch(wiring, dish).Run(cleared).has_value();
    };
    const auto is_portion = [&](const Batch& batch) {
      return batch.dish == spot.dish && std::ranges::count(batch.places, index) > 0;
    };
    // The cheap test comes first, as `frees` runs a whole search for each stuck dish. Portions
    // that a batch puts there by itself are not leftovers.
    if (std::ranges::none_of(wiring.batches, is_portion) && std::ranges::any_of(stuck, frees))
      leftovers.push_back(index);
  }
  return leftovers;
}

}  // namespace

bool Try(const Move& move, Worktop& worktop) {
  // Clearing this first makes sure that a change found afterwards comes from this move.
  worktop.made.reset();
  return move.deed.run(worktop);
}

Agenda PlanOrders(const Wiring& wiring, const Worktop& now, std::span<const Dish> orders) {
  Agenda agenda;
  Worktop planned = now;
  std::vector<Dish> stuck;
  std::vector<bool> done(orders.size());
  // A dish that is in the way of one order may be the start of a later one, so those that fail get a second turn.
  for (bool again = true; std::exchange(again, false);) {
    stuck.clear();
    for (int order = 0; order < std::ssize(orders); ++order) {
      // A dish that failed in this round is not searched again for a second customer.
      if (done[order] || std::ranges::count(stuck, orders[order]) > 0) continue;
      std::optional<Plan> plan = RecipeSearch(wiring, orders[order]).Run(planned);
      if (!plan) {
        stuck.push_back(orders[order]);
        continue;
      }
      // Plans can be out of step with the orders: if the first order succeeds only after the
      // second, the list holds order 1 and then order 0.
      plan->order = order;
      agenda.plans.push_back(std::move(*plan));
      done[order] = true;
      // Another round needs both a failure and a later success, so every repeat has planned at
      // least one more order and the loop ends.
      again = !stuck.empty();
    }
  }
  if (!stuck.empty()) agenda.leftovers = FindLeftovers(wiring, now, planned, stuck);
  return agenda;
}

}  // namespace zaffrin::bot
