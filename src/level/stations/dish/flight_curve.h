#pragma once

#include <vector>

#include "engine/geometry.h"

namespace zaffrin {

/// The five points, for `Tween::Along`, of the arc on which things fly through a level from `start` to `end`.
inline std::vector<engine::Vec2> FlightCurve(engine::Vec2 start, engine::Vec2 end) {
  constexpr float kBend = 0.3f;
  const engine::Vec2 sideways{start.y - end.y, end.x - start.x};
  const engine::Vec2 middle = (start + end) * (2.f / 3) + sideways * (start.x >= end.x ? kBend : -kBend);
  return {start, start, middle, end, end};
}

}  // namespace zaffrin
