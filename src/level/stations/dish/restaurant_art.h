#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schema.h"

namespace zaffrin {

class Equipment;

/// How far a part of a dish, such as a patty, lifts the layers stacked after it.
struct PartRise {
  ENGINE_RECORD(PartRise);

  std::string part;
  float by = 0;
};

struct DishLayer {
  engine::Sprite picture;
  float lift = 0;
  /// False when the picture stands in for a state that was not drawn.
  bool showsState = false;
};

/// Finds a restaurant's pictures by the naming convention of docs/restaurants.md.
struct RestaurantArt {
  ENGINE_RECORD(RestaurantArt);

  /// A station's picture at an upgrade level, or else at the nearest level below; empty when there is none.
  engine::Sprite Station(std::string_view name, int level) const;
  /// The layers of a dish from the bottom up, in a state such as "raw"; an empty state is the dish as it is served.
  std::vector<DishLayer> Stack(std::string_view dish, std::string_view state, const Equipment& equipment,
                               const std::vector<PartRise>& rises) const;
  /// The first food of a dish that no layer would show.
  std::optional<std::string> UndrawnPart(std::string_view dish) const;

  // What the names of the two sheets' pictures start with.
  std::string stations;
  std::string food;
};

}  // namespace zaffrin
