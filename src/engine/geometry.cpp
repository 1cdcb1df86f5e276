/*
 * Builds, inverts and bounds 2D transforms, each held as the places where the two axes and the
 * origin land.
 */
#include "engine/geometry.h"

namespace engine {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The result stays axis-aligned and covers the turned box: 4 by 2, turned 90 degrees, comes out
  // 2 by 4 around the moved centre.
  return Rect::Around((*this)(rect.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                               std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

}  // namespace engine
