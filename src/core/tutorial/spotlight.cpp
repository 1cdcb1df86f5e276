#include "core/tutorial/spotlight.h"

#include <limits>

namespace zaffrin {
namespace {

using engine::Rect;
using engine::Vec2;

/// Places are tried this far apart, and this many to each side.
constexpr float kSearchStep = engine::kPixelsPerUnit / 3;
constexpr int kSearchReach = 30;

/// Where a hole comes to rest, whatever its clip is doing to it now.
Rect OnCanvas(const engine::Node& hole) {
  return Rect::Around(hole.WorldPosition() * engine::kPixelsPerUnit, hole.Size() * hole.scale());
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

}  // namespace

void Spotlight::Fit(engine::Node& node) const {
  node.SetActive(Lit());
  node.SetWorldPosition(pos);
  node.SetScale(scale);
}

void PlaceClearOf(engine::Node& caption, Vec2 wanted, std::initializer_list<const engine::Node*> holes,
                  std::span<const Rect> unlit) {
  std::vector<Rect> lit(unlit.begin(), unlit.end());
  for (const engine::Node* hole : holes) {
    if (hole->activeSelf()) lit.push_back(OnCanvas(*hole));
  }
  const Vec2 size = caption.Size();
  const Vec2 room = (engine::kCanvas - size) / 2;
  const Vec2 start = wanted * engine::kPixelsPerUnit;

  // A square pixel covered counts as much as a pixel of distance.
  Vec2 best = start;
  float least = std::numeric_limits<float>::max();
  for (int row = -kSearchReach; row <= kSearchReach; ++row) {
    for (int column = -kSearchReach; column <= kSearchReach; ++column) {
      const Vec2 place{std::clamp(start.x + column * kSearchStep, -room.x, room.x),
                       std::clamp(start.y + row * kSearchStep, -room.y, room.y)};
      float cost = (place - start).Length();
      for (const Rect& hole : lit) cost += Area(hole.Within(Rect::Around(place, size)));
      if (cost < least) std::tie(least, best) = std::pair(cost, place);
    }
  }
  caption.SetWorldPosition(best / engine::kPixelsPerUnit);
}

}  // namespace zaffrin
