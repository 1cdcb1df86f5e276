#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// What is on the screen, and what is in the assets, for the driver and the checks. Points are window pixels.

namespace engine {

/// The texts that a player can see, in tree order.
std::vector<Text*> ShownTexts();

struct Target {
  Control* control;
  /// A point where the real hit test gives this control; none if it is covered, disabled or off the screen.
  std::optional<Vec2> point;
  /// Its box in window pixels, before any cropping.
  Rect bounds;
};

/// Every control that is active in the scene, in drawing order.
std::vector<Target> ShownControls();
/// As Target::point, for one control.
std::optional<Vec2> PointOn(const Control& control);

/// The top of the whole tree: the scene, then the persistent nodes.
Node& StageRoot();
/// Builds and binds a scene beside the current one, shows it to `look` and drops it. None of its code runs.
void Examine(std::string_view scene, const std::function<void(Node&)>& look);

std::vector<std::string> AllPictures();
/// A picture at `zoom` times its own size, or less if that would not fit in `room`.
std::optional<Bitmap> RasterisePicture(const Sprite& sprite, Vec2 room, float zoom = 1);
/// The sounds started since the last call.
std::vector<std::string> TakeSounds();

}  // namespace engine
