#pragma once

#include <span>

#include "engine/engine.h"

namespace zaffrin {

/// A lit place on a darkened screen. With no scale there is none.
struct Spotlight {
  engine::Vec2 pos;    ///< In the world.
  engine::Vec2 scale;  ///< 1 suits a button or a plate.

  static Spotlight At(engine::Vec2 pos, float scale) { return {pos, {scale, scale}}; }
  static Spotlight On(const engine::Node& node, float scale) { return At(node.WorldPosition(), scale); }

  bool Lit() const { return scale.x != 0 && scale.y != 0; }
  /// Lays a hole, ring or tap target over the spotlight, or hides it when there is none.
  void Fit(engine::Node& node) const;
  /// Lays a hole, with the ring drawn round it, over the spotlight; where the ring would cross the screen's edge it
  /// moves in and shrinks, as little as keeps it wholly on screen and still round the spot.
  void Ring(engine::Node& hole) const;
};

/// Where a spotlight's hole, with the ring drawn round it, comes to rest on the canvas.
engine::Rect RingOnCanvas(const engine::Node& hole);

/// Puts a caption as near to `wanted` as it can stand while wholly on screen and clear of the shown `holes`, and of
/// the `unlit` boxes on the canvas.
void PlaceClearOf(engine::Node& caption, engine::Vec2 wanted, std::initializer_list<const engine::Node*> holes,
                  std::span<const engine::Rect> unlit = {});

}  // namespace zaffrin
