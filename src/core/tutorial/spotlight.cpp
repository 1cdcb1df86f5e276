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

/// A ring that would cross the screen's edge moves in, but its centre keeps within this share of its radius of what it
/// circles; past that it shrinks.
constexpr float kRingSlack = 0.5f;
/// Nor does it shrink below this share of its size.
constexpr float kLeastRing = 0.4f;
/// Room left for the ring's pulse, in pixels.
constexpr float kPulseRoom = 6;

/// The hole's box, or that of the ring drawn round it when it is larger.
Vec2 RingSize(const engine::Node& hole) {
  Vec2 size = hole.Size();
  for (int index = 0; index < hole.ChildCount(); ++index) {
    const Vec2 child = hole.Child(index).Size();
    size = {std::max(size.x, child.x), std::max(size.y, child.y)};
  }
  return size;
}

}  // namespace

Rect RingOnCanvas(const engine::Node& hole) {
  const Vec2 scale = hole.scale();
  return Rect::Around(hole.WorldPosition() * engine::kPixelsPerUnit,
                      RingSize(hole) * Vec2{std::abs(scale.x), std::abs(scale.y)});
}

void Spotlight::Fit(engine::Node& node) const {
  node.SetActive(Lit());
  node.SetWorldPosition(pos);
  node.SetScale(scale);
}

void Spotlight::Ring(engine::Node& hole) const {
  Fit(hole);
  if (!Lit()) return;
  const Vec2 centre = pos * engine::kPixelsPerUnit;
  const Vec2 half = RingSize(hole) * Vec2{std::abs(scale.x), std::abs(scale.y)} / 2;
  const Vec2 edge = engine::kCanvas / 2 - Vec2{kPulseRoom, kPulseRoom};
  // On each axis the centre may move in by the slack, so the ring may reach that much further than the room it has.
  const auto most = [](float at, float reach, float limit) {
    return reach > 0 ? std::max(0.f, limit - std::abs(at)) / (1 - kRingSlack) / reach : 1.f;
  };
  float shrink = std::min({1.f, most(centre.x, half.x, edge.x), most(centre.y, half.y, edge.y)});
  shrink = std::max(shrink, kLeastRing);
  const Vec2 fitted = half * shrink;
  const auto inside = [](float at, float limit) { return limit > 0 ? std::clamp(at, -limit, limit) : 0.f; };
  hole.SetWorldPosition(Vec2{inside(centre.x, edge.x - fitted.x), inside(centre.y, edge.y - fitted.y)} /
                        engine::kPixelsPerUnit);
  hole.SetScale(scale * shrink);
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
