#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bot/dishes.h"

namespace zaffrin::bot {

enum class Stage : std::uint8_t {
  kEmpty,
  kPrepared,  ///< A base that waits for its second food.
  kFull,
  kReserved,  ///< Promised to an order, or out of use.
};

/// A slot, place or plate as the bot thinks of it. What is still cooking is there already, but not ready yet.
struct Spot {
  Dish dish = kNoDish;
  Stage stage = Stage::kEmpty;
  float readyAt = 0;
};

/// Indexes into `Worktop::spots`.
using Spots = std::vector<int>;

struct Change {
  bool operator==(const Change&) const = default;

  Dish from = kNoDish;
  Dish to = kNoDish;
};

/// The bot's picture of the kitchen, on which it tries taps out before it makes them.
struct Worktop {
  /// The first spot that `fits` and is ready. Failing that the clock moves on to the one that is ready soonest.
  template <class Fits>
  Spot* Await(const Spots& among, Fits fits) {
    Spot* soonest = nullptr;
    for (int index : among) {
      Spot& spot = spots[index];
      if (spot.stage == Stage::kReserved || !fits(spot)) continue;
      if (spot.readyAt <= clock) return &spot;
      if (!soonest || spot.readyAt < soonest->readyAt) soonest = &spot;
    }
    if (soonest) clock = soonest->readyAt;
    return soonest;
  }

  void Put(Spot& spot, Dish dish, float seconds = 0, Stage stage = Stage::kFull);
  void Clear(Spot& spot) { spot = {.readyAt = clock}; }

  std::vector<Spot> spots;
  /// Seconds from now.
  float clock = 0;
  /// The first thing that the last tap made.
  std::optional<Change> made;
};

/// Something that a tap does to a worktop. One that fails may leave the worktop half changed.
struct Deed {
  /// The foods that it helps onto a dish, at once or later.
  Parts gives = 0;
  std::function<bool(Worktop&)> run;
};

/// Stops at the first deed that succeeds.
Deed FirstOf(std::vector<Deed> deeds);
/// Tries them all, and succeeds if any does.
Deed EachOf(std::vector<Deed> deeds);
/// Empties the first full spot of `sources` into `use`. With a `dish`, only a spot that holds it will do.
Deed Spend(Spots sources, Deed use, Dish dish = kNoDish);
/// Starts to cook `dish` in the first empty slot.
Deed Cook(Spots slots, Dish dish, float seconds, Parts gives, Stage stage = Stage::kFull);

}  // namespace zaffrin::bot
