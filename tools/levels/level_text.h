#pragma once

#include <string>

#include "bot/restaurant_survey.h"

// The lines of a file of assets/levels. docs/tables.md has the format.

namespace zaffrin {

/// `tier` counts from 0. An event's level names the preset that `PresetLine` gives for it.
std::string TierLine(const BaseMap& level, int tier, bool event);

/// The preset of an event's level: the restaurant as it stands at level index `asAt`.
std::string PresetLine(const BaseMap& level, const RestaurantSurvey& restaurant, int asAt);

}  // namespace zaffrin
