/*
 * Gives new bitmaps their size and does the cache's bookkeeping. Keep adds a bitmap's bytes to a
 * running total, and EndFrame drops the entries unused for longest once that total exceeds the
 * bound.
 */
#include "engine/draw/bitmap.h"

namespace engine {
namespace {

// The 0.01 absorbs float error: 64.005 gives 64, while 64.3 still gives 65. The clamp gives even
// an empty size one pixel.
int Side(float length) { return std::ceil(std::clamp<float>(length - 0.01f, 1, Bitmap::kLongestSide)); }

}  // namespace

Bitmap::Bitmap(Vec2 size) : width(Side(size.x)), height(Side(size.y)), pixels(width * height) {}

void BitmapCache::Keep(Entry& entry, Bitmap bitmap) {
  bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
  bytes_ += bitmap.Bytes();
  entry.bitmap = std::make_shared<Bitmap>(std::move(bitmap));
}

void BitmapCache::EndFrame(std::size_t bound) {
  if (bytes_ > bound) {
    std::vector<std::pair<std::int64_t, std::uint64_t>> by_age;
    for (const auto& [key, entry] : entries_) by_age.emplace_back(entry.used, key);
    std::ranges::sort(by_age);
    // Going well below the bound keeps this from running every frame.
    for (const auto& [used, key] : by_age) {
      // The order is oldest first, so after the first entry used in this frame there are only
      // others like it.
      if (used == frame_ || bytes_ <= bound / 4 * 3) break;
      bytes_ -= entries_.extract(key).mapped().bitmap->Bytes();
    }
  }
  ++frame_;
}

}  // namespace engine
