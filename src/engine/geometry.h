#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2 operator-() const { return {-x, -y}; }
};

/// The canvas that screens are laid out on, in pixels. Its origin is at the centre, and y points up.
inline constexpr Vec2 kCanvas{1280, 720};
/// World positions are in units: the canvas is 10 of them high.
inline constexpr float kPixelsPerUnit = 72;
inline constexpr float kRadiansPerDegree = 3.14159265f / 180;

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2; }
  /// The point at `fraction` of the way from `min` to `max` on each axis.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  Rect Within(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

/// A 2D transform, given by where it puts the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A transform that has collapsed to nothing inverts to one that sends every point to the origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
