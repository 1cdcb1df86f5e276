#pragma once

#include <vector>

#include "bot/worktop.h"

namespace engine {
class Control;
}

namespace zaffrin {
class DishHolder;
class KitchenManager;
}  // namespace zaffrin

namespace zaffrin::bot {

/// Controls that all do the same.
using Controls = std::vector<const engine::Control*>;

/// One thing that a tap can do. A control that does different things at different times has a move for each.
struct Move {
  enum class Kind {
    kUnload,  ///< Takes food off the fire.
    kCook,    ///< Puts food on the fire.
    kAdd,     ///< Adds a food that never runs out.
    kPass,    ///< Hands a portion on.
    kStock,   ///< Starts a kitchen in which nothing burns.
  };

  Kind kind;
  Controls controls;
  Deed deed;
};

/// A tap that offers the dishes of some spots to the customers.
struct Outlet {
  Controls controls;
  Spots spots;
  /// A double tap throws the dish away.
  bool discards = false;
};

/// Where the portions of a self-cooking slot will appear.
struct Batch {
  /// Fills the empty places with portions that are ready at that time.
  bool Fill(Worktop& worktop, float readyAt) const;

  int slot = 0;
  Spots places;
  int portions = 0;
  Dish dish = kNoDish;
};

/// What every tap in a restaurant does, as it is upgraded for the running level. It lasts no longer than that level.
struct Wiring {
  explicit Wiring(KitchenManager& kitchen);
  Wiring(const Wiring&) = delete;

  Dishes dishes;
  /// By spot.
  std::vector<const DishHolder*> holders;
  std::vector<Move> moves;
  std::vector<Outlet> outlets;
  std::vector<Batch> batches;
};

}  // namespace zaffrin::bot
