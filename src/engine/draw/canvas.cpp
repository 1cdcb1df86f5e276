/*
 * Turns a tree of shown nodes into a list of quads in window pixels. Canvas::Draw visits the
 * nodes, stores each one's state in `shown_` and lets its components call the drawing methods,
 * which read their transform, crop, colour and layer from there. Pictures and labels outside the
 * crop are skipped before anything is rasterised; the rest come from the shared bitmap cache. All
 * of them end in DrawBitmap, which appends the quad.
 */
#include "engine/draw/canvas.h"

#include "engine/internal/world.h"

namespace engine {
namespace {

/// The cache holds about this many screenfuls of pixels.
constexpr std::size_t kScreensCached = 12;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

Bitmap Greyed(Bitmap bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    // The weights add up to 16, so white stays 255 and pure red becomes 79. The level never
    // exceeds the largest channel, so the pixel stays validly premultiplied.
    const std::uint32_t level = ((pixel >> 16 & 0xff) * 5 + (pixel >> 8 & 0xff) * 9 + (pixel & 0xff) * 2) / 16;
    pixel = (pixel & 0xff000000) | level * 0x010101;
  }
  return bitmap;
}

/// Puts an upright bitmap that is shown at its own size exactly on the pixels, which keeps it sharp.
void Snap(Affine& place, Vec2 size) {
  constexpr float kSlack = 1.05f;
  if (place.x.y != 0 || place.y.x != 0) return;
  // Bitmaps have whole sides, so a picture 100.6 pixels wide has a bitmap of 101 and is widened to
  // match. Mirrored or truly stretched ones differ by more and are left alone.
  if (std::abs(place.x.x - size.x) > kSlack || std::abs(place.y.y - size.y) > kSlack) return;
  place = {{size.x, 0}, {0, size.y}, Rounded(place.origin)};
}

}  // namespace

void Canvas::Draw(Node& root, Frame& frame) {
  frame.quads.clear();
  Canvas canvas(frame);
  EachShown(root, {}, [&](const Node& node, const Shown& shown) {
    if (shown.color.a <= 0 || node.components().empty()) return;
    canvas.shown_ = shown;
    for (const auto& component : node.components()) component->Draw(canvas);
  });
  // The sort must be stable: within a layer, quads keep the order in which the nodes were visited.
  std::ranges::stable_sort(frame.quads, {}, &Quad::layer);
  const float pixels = std::max(frame.size.x * frame.size.y, kCanvas.x * kCanvas.y);
  world().bitmaps.EndFrame(kScreensCached * sizeof(std::uint32_t) * static_cast<std::size_t>(pixels));
}

bool Canvas::Sees(const Rect& box, const Affine& transform) const {
  return !(shown_.to_canvas * transform).Bounds(box).Within(shown_.crop).Empty();
}

/// Window pixels to the unit. Scales are rounded up to half octaves, so that a tween rasterises only a few sizes.
float Canvas::Density() const {
  if (shown_.rest_scale == 1) return to_window_.x.x;
  // A scale of 1.3 is 0.76 half octaves, which rounds up to 1 and gives 1.41. The 0.1 lets a scale
  // just over a step, such as 1.03, stay on that step.
  const float half_octaves = std::ceil(2 * std::log2(std::clamp(shown_.rest_scale, 0.25f, 4.f)) - 0.1f);
  return to_window_.x.x * std::exp2(half_octaves / 2);
}

template <class Make>
const std::shared_ptr<Bitmap>& Canvas::Cached(Hash key, Make make) const {
  // The grey and the coloured version of one picture are separate entries, so the flag has to be
  // in the key.
  key.Add(shown_.grey);
  return world().bitmaps.Get(key, [&] { return shown_.grey ? Greyed(make()) : make(); });
}

void Canvas::DrawBox(const Rect& box, const Stamp& stamp) {
  if (Sees(box, stamp.transform)) DrawBitmap(nullptr, box, stamp);
}

void Canvas::DrawPicture(const Picture& picture, const Rect& box, const Stamp& stamp) {
  if (!Sees(box, stamp.transform)) return;
  const float density = Density();
  const Vec2 size = box.Size() * density;
  // Rounding twice the size lets sizes that differ by a fraction of a pixel share one bitmap.
  const Hash key(&picture, picture.version, Rounded(size * 2), density);
  DrawBitmap(Cached(key, [&] { return world().art.Rasterise(picture, size, density); }), box, stamp);
}

void Canvas::DrawLabel(const Label& label, const Rect& box, bool from_top) {
  if (label.text.empty() || !Sees(box.Grown(label.font))) return;
  Typesetter& typesetter = world().typesetter;
  const Typesetter::Fit fit = typesetter.Measure(label);
  const Vec2 spare = (box.Size() - fit.size) / 2;
  // `spare` is half of what is left over, so a lean of 1 goes from the centre right to the edge. A
  // block 120 wide in a box of 200 has 40 to spare, and moving its centre 40 to the left makes the
  // left edges meet.
  const float lean = label.align == Align::kLeft ? -1 : label.align == Align::kRight ? 1 : 0;
  const Rect block = Rect::Around(box.Centre() + spare * Vec2{lean, from_top ? 1.f : 0.f}, fit.size);

  const float density = Density();
  const Hash key(typesetter.KeyOf(label).value(), density);
  DrawBitmap(Cached(key, [&] { return typesetter.Rasterise(label, density); }),
             block.Grown(Typesetter::Margin(label, fit)), {});
}

void Canvas::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Rect& box, const Stamp& stamp) {
  if (box.Empty() || stamp.part.Empty() || stamp.sweep <= 0) return;
  // The unit square has y down and the box has y up, so the square's origin goes to the box's top
  // left corner and its y axis is negated.
  const Affine unit_to_box{{box.Size().x, 0}, {0, -box.Size().y}, {box.min.x, box.max.y}};
  Affine place = to_window_ * shown_.to_canvas * stamp.transform * unit_to_box;
  // The determinant is the quad's area in window pixels, so this drops anything that has been
  // scaled down to nearly nothing.
  if (std::abs(place.Determinant()) < 0.01f) return;
  if (bitmap) Snap(place, bitmap->Size());
  const Rect crop = to_window_.Bounds(shown_.crop);
  frame_.quads.push_back({bitmap,
                          place,
                          stamp.part,
                          stamp.sweep,
                          shown_.color * stamp.color,
                          {Rounded(crop.min), Rounded(crop.max)},
                          shown_.layer});
}

}  // namespace engine
