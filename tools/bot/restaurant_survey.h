#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/working_forms.h"
#include "core/tables/level_tables.h"
#include "core/tables/restaurant_tables.h"

namespace zaffrin {

/// One upgrade that can be bought.
struct UpgradeStep {
  /// The tile's own item, which is paid for, and then those that rise with it.
  std::vector<std::string> items;
  int toLevel = 0;
  int price = 0;
  /// The index of the first level for which it is recommended.
  int wantedAt = 0;
};

/// A fire kitchen, and the dish that it puts on its first counter.
struct FireRecipe {
  const BaseKitchen* kitchen = nullptr;
  std::string dish;
};

/// What a level scene's restaurant offers over its levels, read from the scene without playing it.
struct RestaurantSurvey {
  /// Nothing if there is no such scene.
  static std::optional<RestaurantSurvey> Of(const std::string& scene);

  /// The index of the level from which a dish of the menu can be ordered.
  int OpensAt(int dish) const;
  /// The upgrades of a player who follows the recommendations.
  UpgradeLevels UpgradesAt(int level) const;
  /// What a lesson has the player cook.
  FireRecipe LessonRecipe(BaseMap::TutorialName lesson) const;
  /// -1 for a dish that the menu lacks.
  int MenuIndex(const std::string& dish) const;

  std::string scene;
  const ListBaseUpgrade* tables = nullptr;
  /// The indexes of its levels in its world. An event's own restaurant has them all.
  int firstLevel = 0;
  int lastLevel = 0;
  std::vector<std::string> menu;
  /// In the order in which they are recommended.
  std::vector<UpgradeStep> steps;
  std::vector<FireRecipe> fires;
};

}  // namespace zaffrin
