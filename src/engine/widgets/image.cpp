/*
 * Draws a picture, or a plain box when only a colour is set, cut down to its filled share. The
 * picture is looked up by name on first use and kept until the sprite changes. Its view rectangle
 * gives both the natural size and the shape that Draw keeps.
 */
#include "engine/widgets/image.h"

#include "engine/draw/canvas.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

// Parts are shares of the box, with y running down: at a fill of 0.25, `kUp` keeps 0.75 to 1 and
// `kDown` keeps 0 to 0.25.
Stamp Filled(FillMode mode, float fill) {
  switch (mode) {
    case FillMode::kRight: return {.part = {{0, 0}, {fill, 1}}};
    case FillMode::kLeft: return {.part = {{1 - fill, 0}, {1, 1}}};
    case FillMode::kUp: return {.part = {{0, 1 - fill}, {1, 1}}};
    case FillMode::kDown: return {.part = {{0, 0}, {1, fill}}};
    case FillMode::kRadial: break;
  }
  return {.sweep = fill};
}

/// A nine-slice bar keeps both of its ends: the middle is left out, so that one bitmap serves every length.
void DrawShortened(Canvas& canvas, const Picture& picture, const Rect& box, float fill, Stamp stamp) {
  const float width = box.Size().x;
  if (fill * width < 1) return;
  // One extra pixel on the left half hides the seam. In a 200 pixel box at fill 0.5, the left part
  // covers 0 to 51, and the right part, from 150 on, moves back by 100 to start at 50.
  const float overlap = 1 / width;
  stamp.part = {{0, 0}, {fill / 2 + overlap, 1}};
  canvas.DrawPicture(picture, box, stamp);
  stamp.part = {{1 - fill / 2, 0}, {1, 1}};
  stamp.transform = Affine::Of({(fill - 1) * width, 0}, 0, {1, 1});
  canvas.DrawPicture(picture, box, stamp);
}

}  // namespace

ENGINE_DESCRIBE(Image) {
  OPTIONAL(art_);
  OPTIONAL(color_);
  OPTIONAL(fill_);
  OPTIONAL(fills_);
  OPTIONAL(stretch_);
  OPTIONAL(origin_);
  OPTIONAL(mirror_);
  OPTIONAL(piece_);
}

void Image::SetSprite(const Sprite& sprite) {
  if (art_ == sprite) return;
  art_ = sprite;
  picture_ = nullptr;
  if (art_ && !picture()) ReportProblem(node().source(), fmt::format("there is no picture \"{}\"", art_.name));
  node().Resized();
}

const Picture* Image::picture() const {
  // A failed search is not remembered, so the next call tries again.
  if (!picture_ && art_) picture_ = world().art.Find(art_.name);
  return picture_;
}

std::optional<Rect> Image::OriginBox() const {
  if (!origin_ || !picture()) return {};
  return Affine::Of({}, 0, {1, -1}).Bounds(picture()->view);
}

std::optional<Vec2> Image::NaturalSize() const {
  if (!picture()) return {};
  const Vec2 size = picture()->view.Size();
  if (picture()->borders || stretch_) return size;
  // Given one side, the other keeps the picture's shape.
  const auto& [width, height] = node().extent();
  // A picture of 200 by 80 in a node 100 wide comes out as 100 by 40.
  if (width.pixels > 0) return size * (width.pixels / size.x);
  return height.pixels > 0 ? size * (height.pixels / size.y) : size;
}

void Image::Draw(Canvas& canvas) const {
  // Art that is named but not found draws nothing, even if a colour is set.
  if (!picture() && (art_ || !color_)) return;
  Rect box = OriginBox().value_or(node().Box());
  Stamp stamp = Filled(fills_, fill_);
  stamp.color = color();
  // Flipping x also moves the box to the other side of zero; adding twice its centre brings it
  // back. A picture drawn around its origin flips about that origin.
  if (mirror_) stamp.transform = Affine::Of({origin_ ? 0 : 2 * box.Centre().x, 0}, 0, {-1, 1});
  if (!picture()) return canvas.DrawBox(box, stamp);

  if (!picture()->borders && !stretch_) {
    const Vec2 size = picture()->view.Size();
    box = Rect::Around(box.Centre(), size * std::min(box.Size().x / size.x, box.Size().y / size.y));
  }
  if (picture()->borders && fills_ == FillMode::kRight && fill_ < 1 && !mirror_) {
    return DrawShortened(canvas, *picture(), box, fill_, stamp);
  }
  canvas.DrawPicture(*picture(), box, stamp);
}

}  // namespace engine
