#pragma once

#include <string>

namespace zaffrin {

class Driver;

/// How a level went.
struct Playthrough {
  bool won = false;
  bool ruleBroken = false;
  /// Progress towards the goal, and the coins that a win pays for it.
  int score = 0;
  int coins = 0;
  /// Game time.
  double seconds = 0;
  int taps = 0;
  /// Real seconds between the two closest taps, lessons' included; 0 with fewer than two.
  double closestTaps = 0;
  /// The least share of patience that a waiting customer was left with; 0 or less if one ran out.
  float leastPatience = 1;
  /// A dish that the bot found no way to make, even with nothing else to do.
  std::string stumpedBy;
  /// Why the level could not be played at all.
  std::string error;
};

/// The bot plays the running level, or the one behind the curtain, until it is won or its rescue offer shows. It sees
/// what a player sees and acts only by taps, at a person's pace. It follows lessons and uses no booster.
Playthrough Autoplay(Driver& driver);

/// The same for a player who does nothing at all.
Playthrough StandIdle(Driver& driver);

}  // namespace zaffrin
