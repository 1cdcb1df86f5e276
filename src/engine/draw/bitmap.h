#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Premultiplied ARGB pixels. A painter that draws on the GPU swaps them for a texture.
struct Bitmap {
  /// No side is rasterised longer than this.
  static constexpr int kLongestSide = 4096;

  explicit Bitmap(Vec2 size);
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  std::size_t Bytes() const { return sizeof(std::uint32_t) * width * height; }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  bool opaque = false;
  std::shared_ptr<void> texture;
};

/// Folds values into the key of a cache.
class Hash {
 public:
  template <class... Values>
  explicit Hash(const Values&... values) {
    (Add(values), ...);
  }
  template <class T>
  void Add(const T& value) {
    value_ = (value_ ^ std::hash<T>()(value)) * 0x9e3779b97f4a7c15;
    value_ ^= value_ >> 29;
  }
  void Add(Vec2 v) { *this = Hash(value_, v.x, v.y); }
  void Add(Color c) { *this = Hash(value_, c.r, c.g, c.b, c.a); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 1;
};

/// Keeps what has been rasterised, within a bound: what has gone unused for longest is dropped first.
class BitmapCache {
 public:
  template <class Make>
  const std::shared_ptr<Bitmap>& Get(Hash key, Make make) {
    Entry& entry = entries_[key.value()];
    entry.used = frame_;
    if (!entry.bitmap) Keep(entry, make());
    return entry.bitmap;
  }

  /// Never drops what this frame has used.
  void EndFrame(std::size_t bound);
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::shared_ptr<Bitmap> bitmap;
    std::int64_t used = 0;
  };

  void Keep(Entry& entry, Bitmap bitmap);

  std::unordered_map<std::uint64_t, Entry> entries_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
