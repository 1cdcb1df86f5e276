#pragma once

#include <functional>

#include "bot/autoplay.h"
#include "bot/restaurant_survey.h"
#include "core/save/user_data.h"
#include "driver/driver.h"

namespace zaffrin {

/// Plays tier after tier in one run of the game. Each starts from the same save and its own seed, so none depends on
/// those before it.
class Rehearsal {
 public:
  /// The player has just come to that world.
  Outcome Launch(int world);

  /// The bot plays a tier, counted from 0, with the recommended upgrades or its preset. Its lesson and hints are due.
  Playthrough Play(const RestaurantSurvey& restaurant, const BaseMap& level, int tier, std::uint64_t seed);
  /// Nobody plays it, and nothing stops its clock.
  Playthrough Idle(const RestaurantSurvey& restaurant, const BaseMap& level, int tier, std::uint64_t seed);

  Driver& driver() { return driver_; }

 private:
  void Prepare(const RestaurantSurvey& restaurant, const BaseMap& level, int tier);
  void Enter(const std::string& scene, std::uint64_t seed);

  Driver driver_;
  std::optional<SaveDataUser> save_;
};

/// Lets `look` read the assets and tables. No game is started, so `RunCases` may follow.
void WithTables(const std::function<void()>& look);

}  // namespace zaffrin
