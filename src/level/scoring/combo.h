#pragma once

#include "level/level_part.h"

namespace zaffrin {

/// Dishes served in quick succession. The third, fourth and fifth each pay a bonus, and then the count starts again.
class Combo : public LevelPart {
  ENGINE_COMPONENT(Combo);

  /// Counts a dish served at `trs`.
  void AddCombo(const engine::Node& trs);
  void ResetCombo();
  /// The crazy combo's longer window.
  void GoCrazy() { maxTimeCombo = kCrazyWindowSeconds; }

  int curValueCombo() const { return curValueCombo_; }

 private:
  static constexpr float kWindowSeconds = 2;
  static constexpr float kCrazyWindowSeconds = 6;

  void OnUpdate() override;
  void PayBonus(int step, const engine::Node& trs);
  void Show() const { hud().ShowCombo(bar_, timeCombo / maxTimeCombo); }

  int combo = 0;
  float timeCombo = 0;
  float maxTimeCombo = kWindowSeconds;
  int curValueCombo_ = 0;
  float bar_ = 0;  // drains after the combo has ended
};

}  // namespace zaffrin
