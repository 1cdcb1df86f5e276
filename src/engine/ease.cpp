/*
 * Turns linear progress into eased progress, and looks up a curve by name. Apply evaluates the
 * curve for a progress `t`, where 0 is the start and 1 the end; the back and elastic curves leave
 * that range on the way.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.7f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall, then three hops that are each a quarter as high as the one before.
float OutBounce(float t) {
  // Time is stretched so that the fall takes 1 and the hops 1, 0.5 and 0.25, which adds up to
  // 2.75. Halving a hop's width quarters its height, `width * width / 4`.
  float time = t * 2.75f;
  if (time < 1) return time * time;
  time -= 1;
  float width = 1;
  while (time > width && width > 0.25f) {
    time -= width;
    width /= 2;
  }
  return 1 - time * (width - time);
}

}  // namespace

float Apply(Ease ease, float t) {
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInQuad: return t * t;
    case Ease::kOutQuad: return 1 - rest * rest;
    case Ease::kInOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::kInCubic: return t * t * t;
    case Ease::kOutCubic: return 1 - rest * rest * rest;
    case Ease::kInOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::kInBack: return InBack(t);
    // An ease out is the ease in run backwards and upside down. InBack(0.3) is about -0.08, so at
    // 0.7 this overshoots to 1.08.
    case Ease::kOutBack: return 1 - InBack(rest);
    case Ease::kOutBounce: return OutBounce(t);
    case Ease::kOutElastic: return 1 - std::exp2(-9 * t) * std::cos(t * 6.5f * kPi);
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  // The position found is cast straight to Ease, so the names must stay in the order of its
  // enumerators.
  constexpr std::string_view kNames[] = {"linear", "in",     "out",     "inOut",  "inCubic", "outCubic",
                                         "smooth", "inBack", "outBack", "bounce", "elastic"};
  const auto match = std::ranges::find(kNames, name);
  if (match == std::end(kNames)) return {};
  return static_cast<Ease>(match - kNames);
}

}  // namespace engine
