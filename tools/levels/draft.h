#pragma once

#include "levels/outline.h"

namespace zaffrin {

/// Gives an outline its queue, pace, tips and prizes. Its goal is 1, for the bot to measure. Each step of `relief`
/// makes the orders smaller, the side dishes more and the customers fewer to the minute.
BaseMap DraftTier(const FolderCurves& folder, const Curve& curve, const RestaurantSurvey& restaurant,
                  const Outline& outline, int relief);

}  // namespace zaffrin
