#pragma once

#include <vector>

#include "level/level_part.h"

namespace zaffrin {

class CharcterOder;

/// Starts the pooled effects that carry progress from where it is made to the HUD. Positions are in the world.
class LevelEffects : public LevelPart {
  ENGINE_COMPONENT(LevelEffects);

  void FlyDish(engine::Vec2 from);
  void FlyLike(engine::Vec2 from);
  void FlyFlower(engine::Vec2 from);
  void FlyCupcake(CharcterOder& customer);
  /// Drops a tip on the counter at `x`, in a heap of one to three coins. It is paid when it reaches the goal.
  void DropTip(float x, int coins, int valueTip);
  /// Sends a tip's coin to the goal, and shows its amount where it lay.
  void CreateCoinFly(engine::Vec2 pos, int value);
  /// `step` counts the combo's three bonuses from 0.
  void ShowComboBonus(int step, int bonus, engine::Vec2 served, engine::Vec2 marker);

 private:
  template <class Effect>
  Effect& Take(const engine::Ref<engine::Node>& pattern, engine::Vec2 pos, engine::Node& parent);

  /// The parent of what flies over the HUD.
  engine::Ref<engine::Node> topUI;

  // Templates.
  engine::Ref<engine::Node> dishFly;
  engine::Ref<engine::Node> likeFly;
  engine::Ref<engine::Node> flowerFly;
  engine::Ref<engine::Node> cupcakeObj;
  engine::Ref<engine::Node> objCoinFly;
  engine::Ref<engine::Node> tipObj;
  engine::Ref<engine::Node> txtComboUI;
  std::vector<engine::Ref<engine::Node>> coinTip;
  std::vector<engine::Ref<engine::Node>> comboObj;
};

}  // namespace zaffrin
