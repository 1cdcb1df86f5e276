/*
 * Paints a small bitmap with holes in it and stretches it over the box. The hole boxes go into the
 * bitmap's pixels first, and with the box size they make up its key. The colour is applied at
 * drawing, so it is not part of the key.
 */
#include "engine/widgets/veil.h"

#include "engine/draw/canvas.h"
#include "engine/draw/pen.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

/// Soft edges need few pixels.
constexpr float kDensity = 0.25f;
/// The share of a hole's radius that is fully clear.
constexpr float kClear = 0.86f;

/// `holes` are in the bitmap's pixels.
Bitmap Punch(Vec2 size, const std::vector<Rect>& holes) {
  Bitmap bitmap(size);
  const Pen pen(bitmap);
  pen.SetColor({});
  cairo_paint(pen);
  // From here on, painting takes away what is there by the source's alpha.
  cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
  // Clear out to 0.43, then fading to nothing at 0.5, the edge of a unit square.
  cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, kClear / 2, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(spot, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(spot, 1, 0, 0, 0, 0);
  for (const Rect& hole : holes) {
    const cairo_matrix_t onto_hole{hole.Size().x, 0, 0, hole.Size().y, hole.Centre().x, hole.Centre().y};
    cairo_set_matrix(pen, &onto_hole);
    // Cairo fixes a pattern to the matrix in force at this call, so the matrix must be set first
    // for the circle to stretch into the hole's ellipse.
    cairo_set_source(pen, spot);
    pen.AddRect(Rect::Around({}, {1, 1}));
    cairo_fill(pen);
  }
  cairo_pattern_destroy(spot);
  return bitmap;
}

}  // namespace

ENGINE_DESCRIBE(Veil) {
  OPTIONAL(color_);
  OPTIONAL(holes_);
}

void Veil::Draw(Canvas& canvas) const {
  const Rect box = node().Box();
  const Affine to_bitmap =
      Affine::Of(Vec2{-box.min.x, box.max.y} * kDensity, 0, {kDensity, -kDensity}) * node().ToCanvas().Inverse();
  Hash key(&SchemaOf<Veil>(), box.Size());
  std::vector<Rect> holes;
  for (const Ref<Node>& node : holes_) {
    if (!node || !node->activeInScene()) continue;
    const Rect hole = (to_bitmap * node->ToCanvas()).Bounds(node->Box());
    // An empty hole would also give cairo a matrix that it cannot invert.
    if (hole.Size().x < 1 || hole.Size().y < 1) continue;
    holes.push_back(hole);
    key = Hash(key.value(), hole.min, hole.max);
  }
  canvas.DrawBitmap(world().bitmaps.Get(key, [&] { return Punch(box.Size() * kDensity, holes); }), box, {color_});
}

}  // namespace engine
