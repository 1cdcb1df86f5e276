#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bot/wiring.h"

namespace zaffrin::bot {

/// A tap, and what it is meant to make.
struct Step {
  const Move* move;
  Change change;
};

/// The taps that are left to make one ordered dish.
struct Plan {
  int order = 0;  ///< Which of the dishes asked for.
  std::vector<Step> steps;
  /// Where the dish ends up, and the tap that serves it from there.
  int spot = 0;
  const Outlet* outlet = nullptr;
};

/// What to do about all the dishes that are ordered.
struct Agenda {
  /// Most pressing first. Each has a place of its own for its dish, so nothing is cooked that cannot be taken off.
  std::vector<Plan> plans;
  /// The spots whose dish nobody wants, and which stand in the way of an order.
  Spots leftovers;
};

/// Makes a tap on a worktop; false if it does nothing there.
bool Try(const Move& move, Worktop& worktop);

/// Finds the fewest taps for each dish in turn, each on the worktop as the ones before it will leave it.
Agenda PlanOrders(const Wiring& wiring, const Worktop& now, std::span<const Dish> orders);

}  // namespace zaffrin::bot
