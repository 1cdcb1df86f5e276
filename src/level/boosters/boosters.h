#pragma once

#include "level/level_part.h"

namespace zaffrin {

/// The five boosters, chosen before the level or ticked in its pause menu. Each costs one from the stock and lasts to
/// the level's end; one that is out of stock stays off.
class Boosters : public LevelPart {
  ENGINE_COMPONENT(Boosters);

  /// Pays for the boosters chosen before the level.
  void InitItem();
  /// Puts those to work.
  void CheckItemBoot();
  /// Pays for those ticked in the pause menu, and puts them to work.
  void ClosePause();
  /// Shows the icons of those that are on, and explains the new ones.
  void CheckInitTutorialItem();

  /// What a dish or a tip is worth, given the price doubler.
  static int Doubled(int coins) { return game().IsBoosterOn(Booster::kPriceDoubler) ? 2 * coins : coins; }

 private:
  void Apply(int booster);
};

}  // namespace zaffrin
