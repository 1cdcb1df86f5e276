#pragma once

#include <memory>
#include <vector>

#include "engine/draw/bitmap.h"

namespace engine {

/// A bitmap, or a plain colour, over a parallelogram of the window.
struct Quad {
  std::shared_ptr<Bitmap> bitmap;
  /// From the unit square, y down, to window pixels.
  Affine place;
  /// The part of the unit square that is drawn.
  Rect part{{0, 0}, {1, 1}};
  /// The share that is drawn, clockwise from the top.
  float sweep = 1;
  Color color;
  /// In whole window pixels.
  Rect crop;
  int layer = 0;

  /// The corners of what is drawn, within the unit square, as a fan around the first.
  std::vector<Vec2> Outline() const;
};

/// The draw list of one frame, back to front.
struct Frame {
  /// What shows beside the game when the window is not 16:9.
  static constexpr Color kSurround{0.17f, 0.09f, 0.075f, 1};

  Vec2 size;
  std::vector<Quad> quads;
};

/// Draws a frame on the processor: for screenshots, and for windows without OpenGL.
Bitmap Paint(const Frame& frame);
bool WritePng(Bitmap& bitmap, const char* file);

}  // namespace engine
