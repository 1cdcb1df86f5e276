#pragma once

#include "level/level_part.h"

namespace zaffrin {

class CharcterOder;

/// An effect that `LevelEffects` takes from the pool, and that puts itself back when it has played.
class PooledEffect : public LevelPart {
  ENGINE_COMPONENT(PooledEffect);

  void DePool();

 protected:
  /// Arcs to a place on the HUD, rocks the goal's icon and ends.
  void FlyToHud(HudPlace place, float seconds, engine::Action landed = {});
};

/// The "+5" of a tip or a combo bonus.
class AmountEffect : public PooledEffect {
  ENGINE_COMPONENT(AmountEffect);

  void Init(int value) { txt->SetText(fmt::format("+{}", value)); }

 private:
  engine::Ref<engine::Text> txt;
};

/// An eaten dish on its way to the goal, which has counted it already.
class dishFlyControl : public PooledEffect {
  ENGINE_COMPONENT(dishFlyControl);

  void Init();
};

/// A like, which swells over its bubble and flies when its clip says so.
class LikeImgControl : public PooledEffect {
  ENGINE_COMPONENT(LikeImgControl);

  void EventAnim();
};

/// A Mother's Day flower, which does the same.
class flowerFlyControl : public PooledEffect {
  ENGINE_COMPONENT(flowerFlyControl);

  void EventAnim();
};

/// A tip on the counter. When its clip ends it sends a coin to the goal, unless it is only there for show.
class CoinTipImg : public PooledEffect {
  ENGINE_COMPONENT(CoinTipImg);

  void Init(int _valueTip, bool iscallFX);
  void EndAnim();

 private:
  int valueTip = 0;
  bool callFX = false;
};

/// A tip's coin, which pays when it reaches the goal.
class CoinFly : public PooledEffect {
  ENGINE_COMPONENT(CoinFly);

  void Init(int value);

 private:
  engine::SoundClip landing_;
};

/// A cupcake on its way to a customer, who eats it on arrival.
class CupcakeFlyControl : public PooledEffect {
  ENGINE_COMPONENT(CupcakeFlyControl);

  void Init(CharcterOder& charcterOder);

 private:
  engine::Ref<engine::Animator> anim;
};

}  // namespace zaffrin
