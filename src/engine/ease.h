#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutSine,
  kInBack,
  kOutBack,
  kOutBounce,
  kOutElastic,
};

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Apply(Ease ease, float t);
/// A curve by its name in clips: "linear", "in", "out", "inOut", "inCubic", "outCubic", "smooth", "inBack", "outBack",
/// "bounce" or "elastic".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
