#pragma once

#include <map>
#include <string>

#include "bot/restaurant_survey.h"

namespace zaffrin {

/// A restaurant's file with new prices, at which its wins pay for each upgrade by the level that recommends it.
/// `earned` is what the bot makes on its way to each level's key, by level index.
std::string Repriced(std::string file, const RestaurantSurvey& restaurant, const std::map<int, int>& earned);

}  // namespace zaffrin
