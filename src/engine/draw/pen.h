/*
 * Lends a bitmap's pixels to Cairo without copying them. SurfaceOf wraps the pixel vector and Pen
 * opens a context on such a surface, so drawing lands straight in the bitmap. The bitmap must
 * therefore outlive both, and its vector must not be resized meanwhile.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/draw/bitmap.h"

namespace engine {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A Cairo view of a bitmap's pixels.
inline Surface SurfaceOf(Bitmap& bitmap) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                              bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width,
                                              bitmap.height, bitmap.width * sizeof(std::uint32_t)),
          cairo_surface_destroy};
}

/// A Cairo context that draws on a bitmap.
class Pen {
 public:
  // The surface made here is a temporary; the context holds its own reference to it, which keeps
  // it alive.
  explicit Pen(Bitmap& bitmap) : context_(cairo_create(SurfaceOf(bitmap).get()), cairo_destroy) {}
  operator cairo_t*() const { return context_.get(); }

  void SetColor(Color color) const { cairo_set_source_rgba(*this, color.r, color.g, color.b, color.a); }
  void AddRect(const Rect& rect) const { cairo_rectangle(*this, rect.min.x, rect.min.y, rect.Size().x, rect.Size().y); }

  /// Paints the part `from` of `source` over `to`.
  void Stretch(Bitmap& source, const Rect& from, const Rect& to) const {
    if (from.Empty() || to.Empty()) return;
    const Surface whole = SurfaceOf(source);
    cairo_save(*this);
    // The path is laid before the scaling, so `to` is in the caller's coordinates, while the
    // source set afterwards is stretched.
    AddRect(to);
    cairo_translate(*this, to.min.x, to.min.y);
    cairo_scale(*this, to.Size().x / from.Size().x, to.Size().y / from.Size().y);
    cairo_set_source_surface(*this, whole.get(), -from.min.x, -from.min.y);
    cairo_pattern_set_extend(cairo_get_source(*this), CAIRO_EXTEND_PAD);
    cairo_fill(*this);
    cairo_restore(*this);
  }

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace engine
