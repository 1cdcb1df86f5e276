#pragma once

#include <vector>

#include "bot/restaurant_survey.h"
#include "levels/curves.h"

namespace zaffrin {

/// What kind of level a tier is to be, before it has any figures.
struct Outline {
  int index = 0;  ///< Of its level, in its folder.
  int tier = 0;
  /// The index of the restaurant's level whose menu and upgrades it has. Only in an event is that not its own.
  int asAt = 0;
  /// How far along its curve it is, from 0 to 1.
  float along = 0;
  /// From 0 to 2: its tier, or in an event how late it comes.
  int hardness = 0;
  TypeLevelTarget goal = TypeLevelTarget::gold;
  TypeLevel1 limit = TypeLevel1::countOder;
  TypeLevel2 rule = TypeLevel2::none;
  BaseMap::TutorialName lesson = BaseMap::TutorialName::None;
  bool key = false;
};

/// Every tier that a folder plays in one restaurant, in order. Neighbours differ, and new things come one at a time.
std::vector<Outline> OutlineLevels(const FolderCurves& folder, const RestaurantSurvey& restaurant);

}  // namespace zaffrin
