#pragma once

#include "engine/draw/art.h"
#include "engine/draw/frame.h"
#include "engine/draw/typesetter.h"
#include "engine/internal/shown.h"

namespace engine {

/// How one picture is put down, besides where.
struct Stamp {
  Color color;
  Affine transform;
  /// As in Quad.
  Rect part{{0, 0}, {1, 1}};
  float sweep = 1;
};

/// What widgets draw on. Boxes are in the node's own pixels, and become quads of the frame.
class Canvas {
 public:
  /// Fills `frame` with all that is shown below `root`.
  static void Draw(Node& root, Frame& frame);

  void DrawBox(const Rect& box, const Stamp& stamp);
  void DrawPicture(const Picture& picture, const Rect& box, const Stamp& stamp);
  void DrawLabel(const Label& label, const Rect& box, bool from_top);
  /// Stretches a bitmap of the widget's own making over the box.
  void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Rect& box, const Stamp& stamp);

 private:
  explicit Canvas(Frame& frame) : frame_(frame), to_window_(CanvasToWindow(frame.size)) {}

  bool Sees(const Rect& box, const Affine& transform = {}) const;
  float Density() const;
  template <class Make>
  const std::shared_ptr<Bitmap>& Cached(Hash key, Make make) const;

  Frame& frame_;
  Affine to_window_;
  Shown shown_;
};

}  // namespace engine
