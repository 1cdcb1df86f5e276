#pragma once

#include "core/tables/gameplay_enums.h"
#include "engine/engine.h"

namespace zaffrin {

/// The places on the HUD that things fly to and that hints point at.
enum class HudPlace { kGoal, kLimit, kRule, kPause, kCandy, kCupcake, kFlower, kComboStep, kBooster };

/// Why a level is about to be lost.
enum class FailReason { kRuleBroken, kOutOfTime, kOutOfCustomers };

/// All that a level asks of its HUD, its rescue offer and its results. A component below the level implements it.
class LevelHud {
 public:
  virtual void Init(TypeLevelTarget _typeTarget, TypeLevel1 _type1, TypeLevel2 _type2, int valueTarget,
                    int valueType1) = 0;
  /// In the world. `index` says which combo step or booster icon.
  virtual engine::Vec2 PlaceOf(HudPlace place, int index) const = 0;
  virtual const engine::Sprite& RuleIcon() const = 0;

  /// Writes the goal's text and moves its bar.
  virtual void ShowProgress(int curTarget, int valueTarget) = 0;
  /// Rocks the goal's icon.
  virtual void BumpGoal() = 0;
  /// The seconds or customers left.
  virtual void ShowRemaining(int count) = 0;
  /// Plays the marker of a combo step, counted from 0.
  virtual void MarkComboStep(int step) = 0;
  /// The fills, from 0 to 1, of the combo's bar and of the ring that shows the time left to go on with it.
  virtual void ShowCombo(float bar, float window) = 0;
  virtual void ShowBoosterIcon(int booster, bool on) = 0;
  /// The crazy-combo badge swells for half a second, calls `swollen` and settles on the combo's ring.
  virtual void ShowCrazyCombo(engine::Action swollen) = 0;
  /// A flower has landed on its counter.
  virtual void AddFlower() = 0;
  /// Uses a cupcake as its button would, and redraws the counter.
  virtual void AutoCupCake() = 0;

  virtual void OpenPause() = 0;
  virtual void OfferRescue(FailReason reason) = 0;
  /// Blocks the level, and shows the results or the event's end panel.
  virtual void ShowWin() = 0;
  /// Whether the rescue offer or what belongs to it, the results or an end panel is showing.
  virtual bool IsEnding() const = 0;

 protected:
  ~LevelHud() = default;
};

}  // namespace zaffrin
