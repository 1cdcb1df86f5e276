#pragma once

#include <string>

#include "bot/rehearsal.h"
#include "levels/outline.h"

namespace zaffrin {

/// A tier as it is to be written.
struct CalibratedTier {
  std::vector<std::string> lines;
  /// What the bot's worst win paid.
  int coins = 0;
  /// Why it cannot be played, if so.
  std::string fault;
};

/// Has the bot play one restaurant's drafts. It eases each until the bot keeps its rule with patience to spare, and
/// then sets the goal at a share of the bot's score.
class Calibration {
 public:
  Calibration(Rehearsal& rehearsal, const FolderCurves& folder, const Curve& curve, const RestaurantSurvey& restaurant)
      : rehearsal_(rehearsal), folder_(folder), curve_(curve), restaurant_(restaurant) {}

  CalibratedTier Calibrate(Outline outline);
  /// Only measures a tier that is written by hand.
  CalibratedTier Keep(const BaseMap& level, const Outline& outline);

 private:
  std::vector<std::string> Lines(const BaseMap& level, const Outline& outline) const;
  /// The worst of several plays, each figure for itself. It stops at one that leaves less patience than `margin`.
  Playthrough Trial(const BaseMap& level, const Outline& outline, float margin);
  int GoalFor(int score, const Outline& outline) const;

  Rehearsal& rehearsal_;
  const FolderCurves& folder_;
  const Curve& curve_;
  const RestaurantSurvey& restaurant_;
};

}  // namespace zaffrin
