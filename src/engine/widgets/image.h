#pragma once

#include "engine/schema.h"

namespace engine {

struct Picture;

/// The way a partly filled image grows.
enum class FillMode { kRight, kLeft, kUp, kDown, kRadial };
inline std::vector<std::string_view> EnumNames(FillMode) { return {"right", "left", "up", "down", "radial"}; }

/// Shows a picture, or with only a colour a plain box. A node without a size takes the picture's. In a given size the
/// picture keeps its shape, unless it is nine-sliced or told to stretch.
class Image : public Component {
  ENGINE_COMPONENT(Image);

  const Sprite& sprite() const { return art_; }
  void SetSprite(const Sprite& sprite);
  float fill() const { return fill_; }
  void SetFill(float fill) { fill_ = std::clamp(fill, 0.f, 1.f); }
  Color color() const { return color_.value_or(Color{}); }
  void SetColor(Color color) { color_ = color; }
  /// Which piece of a Figure this image shows.
  const std::string& piece() const { return piece_; }

  /// The picture's own rectangle, when it is drawn around its origin instead of being centred.
  std::optional<Rect> OriginBox() const;
  void Draw(Canvas& canvas) const override;
  std::optional<Vec2> NaturalSize() const override;

 private:
  const Picture* picture() const;

  Sprite art_;
  std::optional<Color> color_;
  float fill_ = 1;
  FillMode fills_ = FillMode::kRight;
  bool stretch_ = false;
  bool origin_ = false;
  bool mirror_ = false;
  std::string piece_;
  mutable const Picture* picture_ = nullptr;
};

}  // namespace engine
