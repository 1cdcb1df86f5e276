#pragma once

#include <string>
#include <string_view>

namespace zaffrin {

struct BaseMap;

// The kinds of map beside `kWorldMap`.
inline constexpr char kFoodTruckMap[] = "food_truck";
inline constexpr char kFoodCourtMap[] = "food_court";
inline constexpr char kLoveMap[] = "love_event";
inline constexpr char kHalloweenMap[] = "halloween";

/// The levels of one truck, or of one restaurant of the food court.
inline constexpr int kLevelsInRound = 5;
inline constexpr int kCourtRestaurants = 3;

bool IsEventMap(std::string_view nameEvent);

/// How far the player has come in an event that has a map, read from the save and safe to index with.
struct EventProgress {
  /// `restaurant` picks one of the food court's three.
  static EventProgress Of(std::string_view nameEvent, int restaurant = 0);

  bool Finished() const { return index >= levels; }
  /// The level to play next, or the last one of a finished event.
  const BaseMap& Level() const;
  std::string Scene() const;

  int index = 0;
  int levels = 0;
  int round = 0;  ///< The truck or the restaurant that was drawn.
  std::string folder;
};

}  // namespace zaffrin
