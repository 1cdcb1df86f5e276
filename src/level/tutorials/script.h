#pragma once

#include <span>
#include <string_view>

#include "core/tables/level_tables.h"
#include "core/tutorial/tutorial_control.h"
#include "level/tutorials/aim.h"

namespace zaffrin {

using Deed = void (*)();

/// What a tap on a step's spotlight does.
enum class Touch {
  kLook,   ///< It moves on.
  kHand,   ///< A hand points there, and it moves on.
  kPress,  ///< A hand points at a station; it presses the station and moves on.
};

/// What enough taps outside a step's spotlight do.
enum class Outside { kIgnored, kSkip, kSameAsTap };

/// One row of a lesson or hint.
struct Step {
  Deed before = nullptr;
  std::string_view text;  ///< A key. Without one the guide stays away.
  Aim spot;
  Aim spot1;
  engine::Vec2 bubble;
  bool turned = false;  ///< The guide faces the other way.
  TapMode mode = TapMode::kSpotlight;
  Touch touch = Touch::kLook;
  Deed tap = nullptr;
  bool running = false;  ///< The game goes on meanwhile.
  /// A step with a length ignores taps, and lets the game run for that many seconds.
  float lasts = 0;
  bool hidden = false;  ///< Such a step may also leave the player alone.
  Outside outside = Outside::kIgnored;
  int outsideTaps = 2;
  Deed skipped = nullptr;  ///< Replaces the script's `end` for a skip at this step.
};

/// A lesson or hint. After its last step, or a skip, the overlay closes, the game resumes and `end` runs.
struct Script {
  std::span<const Step> steps;
  Deed end = nullptr;
  bool resumes = true;
};

/// A script that a level asks for by name. It brings the level's first customers itself.
struct Lesson {
  BaseMap::TutorialName name;
  bool (*due)();
  Script script;
};

/// A script that is shown once, in the first level to which it applies.
struct Hint {
  int& (*flag)();
  bool (*applies)(const BaseMap& level);
  Script script;
};

}  // namespace zaffrin
