/*
 * Draws a finished frame with Cairo, on the processor. Paint takes the quads in list order, clips
 * each to its crop, and then either fills its outline with plain colour or clips to the outline
 * and paints the bitmap through the quad's transform. Each quad sits between a save and a restore,
 * so its clips and transform do not reach the next.
 */
#include "engine/draw/frame.h"

#include "engine/draw/pen.h"

namespace engine {
namespace {

// Factors are held to 0 to 1, so no premultiplied channel can outgrow its alpha. The tint's own
// alpha is left for PaintBitmap to apply.
Bitmap Tinted(Bitmap bitmap, Color tint) {
  const auto channel = [](std::uint32_t pixel, int shift, float factor) {
    return static_cast<std::uint32_t>((pixel >> shift & 0xff) * std::clamp(factor, 0.f, 1.f)) << shift;
  };
  for (std::uint32_t& pixel : bitmap.pixels) {
    pixel = (pixel & 0xff000000) | channel(pixel, 16, tint.r) | channel(pixel, 8, tint.g) | channel(pixel, 0, tint.b);
  }
  return bitmap;
}

void AddOutline(const Pen& pen, const Quad& quad) {
  for (Vec2 corner : quad.Outline()) cairo_line_to(pen, quad.place(corner).x, quad.place(corner).y);
}

void PaintBitmap(const Pen& pen, const Quad& quad, Bitmap& bitmap) {
  const Affine& place = quad.place;
  // `place` starts from the unit square but Cairo draws in bitmap pixels, so each axis is divided
  // by the bitmap's side.
  const Vec2 across = place.x / bitmap.width, down = place.y / bitmap.height;
  const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, place.origin.x, place.origin.y};
  cairo_transform(pen, &matrix);
  cairo_set_source_surface(pen, SurfaceOf(bitmap).get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(pen, quad.color.a);
}

}  // namespace

std::vector<Vec2> Quad::Outline() const {
  if (sweep >= 1) return {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
  const auto on_edge = [](float turn) {
    const Vec2 ray{std::sin(turn * 360 * kRadiansPerDegree), -std::cos(turn * 360 * kRadiansPerDegree)};
    // Dividing by the larger component pushes the ray out to the square's edge: an eighth of a
    // turn lands exactly on the top right corner, (1, 0).
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  std::vector<Vec2> fan{{0.5f, 0.5f}, on_edge(0)};
  // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. A sweep of 0.5 passes two, giving
  // the centre, top middle, top right, bottom right and bottom middle.
  for (float corner = 0.125f; corner < sweep; corner += 0.25f) fan.push_back(on_edge(corner));
  fan.push_back(on_edge(sweep));
  return fan;
}

Bitmap Paint(const Frame& frame) {
  Bitmap screen(frame.size);
  // This comes before the pen is made, because SurfaceOf picks the pixel format by it.
  screen.opaque = true;
  const Pen pen(screen);
  pen.SetColor(Frame::kSurround);
  cairo_paint(pen);
  for (const Quad& quad : frame.quads) {
    cairo_save(pen);
    pen.AddRect(quad.crop);
    cairo_clip(pen);
    AddOutline(pen, quad);
    if (!quad.bitmap) {
      pen.SetColor(quad.color);
      cairo_fill(pen);
    } else {
      cairo_clip(pen);
      if (quad.color == Color{.a = quad.color.a}) {
        PaintBitmap(pen, quad, *quad.bitmap);
      } else {
        Bitmap tinted = Tinted(*quad.bitmap, quad.color);
        PaintBitmap(pen, quad, tinted);
      }
    }
    cairo_restore(pen);
  }
  return screen;
}

bool WritePng(Bitmap& bitmap, const char* file) {
  return cairo_surface_write_to_png(SurfaceOf(bitmap).get(), file) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine
