/*
 * Reports what the stage shows and what the assets hold. The control queries each build a fresh
 * HitList from the stage root and share Reach, which looks for a window pixel that the hit test
 * gives to one entry. Canvas positions are turned into window pixels on the way out.
 */
#include "engine/inspect.h"

#include "engine/internal/builder.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

constexpr float kFaintestSeen = 0.05f;

/// Tries the middle of what is on screen first, then points further and further out.
std::optional<Vec2> Reach(const HitList& hits, const HitList::Entry& entry) {
  // Shares of the visible box: for one of 100 by 40 from the origin, the tries start at (50, 20),
  // (30, 20) and (70, 20).
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  const Rect seen = entry.shown.to_canvas.Bounds(entry.box).Within(entry.shown.crop);
  if (!entry.control || seen.Empty()) return {};
  const Affine to_window = CanvasToWindow(world().screen);
  for (float y : kShares) {
    for (float x : kShares) {
      const Vec2 exact = to_window(seen.At({x, y}));
      // The whole pixel is what gets tested, because rounding can carry a point off a small
      // control.
      const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
      if (hits.At(to_window.Inverse()(pixel)) == &entry) return pixel;
    }
  }
  return {};
}

}  // namespace

std::vector<Text*> ShownTexts() {
  std::vector<Text*> texts;
  EachShown(StageRoot(), {}, [&](const Node& node, const Shown& shown) {
    Text* text = node.Get<Text>();
    if (!text || shown.color.a < kFaintestSeen || Trim(text->text()).empty()) return;
    if (!shown.to_canvas.Bounds(node.Box()).Within(shown.crop).Empty()) texts.push_back(text);
  });
  return texts;
}

std::vector<Target> ShownControls() {
  const HitList hits(StageRoot());
  std::vector<Target> targets;
  for (const HitList::Entry& entry : hits.entries()) {
    // Asks the node, not the entry, so a control whose entry has none set is still listed, without
    // a point.
    if (Control* control = entry.node->Get<Control>()) {
      targets.push_back(
          {control, Reach(hits, entry), (CanvasToWindow(world().screen) * entry.shown.to_canvas).Bounds(entry.box)});
    }
  }
  std::ranges::reverse(targets);
  return targets;
}

std::optional<Vec2> PointOn(const Control& control) {
  const HitList hits(StageRoot());
  const auto entry = std::ranges::find(hits.entries(), &control, &HitList::Entry::control);
  return entry == hits.entries().end() ? std::nullopt : Reach(hits, *entry);
}

Node& StageRoot() { return world().stage.root(); }

void Examine(std::string_view scene, const std::function<void(Node&)>& look) {
  const Element* description = world().library.Named("scene", scene);
  if (!description) return ReportProblem({}, fmt::format("there is no scene named \"{}\"", scene));
  Node& root = Builder::Build(*description, StageRoot());
  // `look` must not keep the node, which is destroyed straight after.
  look(root);
  root.Destroy();
  world().stage.EndStep();
}

std::vector<std::string> AllPictures() { return world().art.AllNames(); }

std::optional<Bitmap> RasterisePicture(const Sprite& sprite, Vec2 room, float zoom) {
  const Picture* picture = world().art.Find(sprite.name);
  if (!picture) return {};
  const Vec2 size = picture->view.Size();
  // A 200 by 100 picture in a room of 100 by 100 gets zoom 0.5, so both sides fit and the shape is
  // kept.
  zoom = std::min({zoom, room.x / size.x, room.y / size.y});
  return world().art.Rasterise(*picture, size * zoom, zoom);
}

std::vector<std::string> TakeSounds() { return world().mixer.TakeHistory(); }

}  // namespace engine
