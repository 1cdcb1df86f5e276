#pragma once

#include "core/tutorial/spotlight.h"
#include "level/level_hud.h"

namespace zaffrin {

/// What a step of a lesson or hint points at. Stations count in the order of the restaurant's file.
struct Aim {
  enum class At {
    kNothing,
    kIngredient,
    kKitchenPlace,  ///< This and the next two places are their station's first.
    kCounterPlace,
    kAutomaticPlace,
    kTopping,
    kCustomer,  ///< Together with the order, in the order of patience.
    kOrder,
    kLike,  ///< The like on the order of the customer who came in last.
    kHud,
  };
  static constexpr int kLast = -1;

  /// None for a station or a customer that is not there.
  Spotlight Find() const;
  /// Does what a tap on the station would.
  void Press() const;

  At at = At::kNothing;
  int index = 0;
  engine::Vec2 scale{1.5f, 1.5f};
  engine::Vec2 offset;
  HudPlace place = HudPlace::kGoal;
};

constexpr Aim OnCustomer(int index) { return {Aim::At::kCustomer, index, {2, 2}}; }
constexpr Aim OnHud(HudPlace place, int index = 0, engine::Vec2 scale = {1, 1}) {
  return {.at = Aim::At::kHud, .index = index, .scale = scale, .place = place};
}

}  // namespace zaffrin
