#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/level_tables.h"

namespace zaffrin {

/// A figure at a curve's first level and at its last.
struct Ramp {
  /// `along` runs from 0 to 1.
  float At(float along) const { return first + (last - first) * along; }

  float first = 0;
  float last = 0;
};

/// A goal, rule or lesson that the player meets at a level, and not before.
struct Novelty {
  int level = 0;  ///< Its index. It moves on to the next level that has nothing else new.
  std::optional<TypeLevelTarget> goal;
  std::optional<TypeLevel2> rule;
  BaseMap::TutorialName lesson = BaseMap::TutorialName::None;
};

/// How one restaurant's levels grow, on their first tier.
struct Curve {
  std::string scene;
  Ramp seconds;
  Ramp customers;
  Ramp dishes;  ///< In an average order.
  Ramp spawn;
  Ramp wait;
};

/// The recipe for one file of assets/levels.
struct FolderCurves {
  bool IsEvent() const { return eventLevels > 0; }

  std::string name;
  int world = 0;
  int eventLevels = 0;
  /// So many levels at its start are kept as they are, or ask for less.
  int handWritten = 0;
  int gentle = 0;
  std::vector<Novelty> novelties;
  std::vector<Curve> curves;
};

/// Reads assets/tables/curves.xml.
std::vector<FolderCurves> ReadCurves();

}  // namespace zaffrin
