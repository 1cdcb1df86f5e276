#pragma once

#include "level/level_part.h"

namespace zaffrin {

class TwoBlackControl;

/// Judges a level: whether its rule has been broken, and whether it is won or about to be lost.
class Referee : public LevelPart {
  ENGINE_COMPONENT(Referee);

  /// Reports something at `trs` that a rule may forbid. A breach stops the game, warns and offers a second chance.
  bool CheckType2(TypeLevel2 level2, const engine::Node& trs);
  void ChangeTrash(const engine::Node* trs, bool isItem, int countTra);
  void SeconChance(TypeLevel2 rule);

  /// Run when the time is up, and whenever a customer has left. Nothing is decided until the counter is empty.
  void CheckEndOfLevel();

  bool IsWon() const { return won_; }
  /// Won, or showing a warning, an offer or an end panel.
  bool IsDecided() const;
  /// Whether there is time or a customer left, and nothing stands between the player and the kitchen for good.
  bool IsPlaying() const;
  FailReason indexEndGame() const { return indexEndGame_; }

 private:
  void Offer(FailReason reason);
  void Win();

  engine::Ref<TwoBlackControl> twoBlack;
  int countTrash = 0;
  FailReason indexEndGame_ = FailReason::kRuleBroken;
  bool won_ = false;
};

}  // namespace zaffrin
