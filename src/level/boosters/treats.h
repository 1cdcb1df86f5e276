#pragma once

#include "engine/widgets/particles.h"
#include "level/level_part.h"

namespace zaffrin {

/// What sweetens a wait. Candy calms everyone and holds the clock for a while; a cupcake calms one customer.
class Treats : public LevelPart {
  ENGINE_COMPONENT(Treats);

  void Candy();
  void StopCandy2();
  bool isCandy() const { return isCandy_; }

  void CupCake();
  /// A customer has grown impatient: spends a cupcake if the player has chosen that.
  void AutoCupcake();

 private:
  void OnUpdate() override;

  engine::Ref<engine::Particles> parCandy;
  engine::SoundClip candySound_;
  bool isCandy_ = false;
  int countCandy = 0;
};

}  // namespace zaffrin
