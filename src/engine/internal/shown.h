#pragma once

#include "engine/node.h"

namespace engine {

/// From the canvas to a window's pixels: the 16:9 area whole and centred. Drawing and input both use it.
inline Affine CanvasToWindow(Vec2 window) {
  const float zoom = std::min(window.x / kCanvas.x, window.y / kCanvas.y);
  return Affine::Of(window / 2, 0, {zoom, -zoom});
}

/// How a node appears, with all that it inherits.
struct Shown {
  Affine to_canvas;
  /// Its scale without any pose, so that a springing popup is not rasterised again for each frame.
  float rest_scale = 1;
  Color color;
  bool grey = false;
  bool interactive = true;
  int layer = 0;
  Rect crop = Rect::Around({}, kCanvas);
};

/// Calls `visit(node, shown)` for each node that is active and not hidden by a clip, in tree order.
template <class Visit>
void EachShown(Node& node, const Shown& outer, Visit&& visit) {
  const Pose& pose = node.pose();
  if (!node.activeInScene() || !pose.visible) return;
  Shown shown{outer.to_canvas * node.ToParent(),
              outer.rest_scale * std::max(std::abs(node.scale().x), std::abs(node.scale().y)),
              outer.color * node.tint() * pose.tint,
              outer.grey || node.grey(),
              outer.interactive && node.interactive(),
              node.layer().value_or(outer.layer),
              outer.crop};
  shown.color.a *= std::clamp(node.alpha() * pose.alpha, 0.f, 1.f);
  if (std::abs(shown.to_canvas.Determinant()) < 1e-6f) return;
  if (node.crops()) shown.crop = shown.crop.Within(shown.to_canvas.Bounds(node.Box()));
  visit(node, shown);
  for (int i = 0; i < node.ChildCount(); ++i) EachShown(node.Child(i), shown, visit);
}

}  // namespace engine
