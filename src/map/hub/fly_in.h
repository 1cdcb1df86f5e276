#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// One pooled sprite of the fly-in. It pops out of the level's node, hops, and darts to where it belongs.
class CointFlySLM : public engine::Component {
  ENGINE_COMPONENT(CointFlySLM);

  enum class Kind { kCoin, kGem, kKey, kKittyGem };

  void Init(Kind kind, engine::Vec2 pos);
  void EndAnim();

 private:
  engine::Vec2 Target() const;
  void Land();

  Kind indexType = Kind::kCoin;
  engine::Ref<engine::Animator> anim;
};

/// Shows what the last level earned flying out of its node, and then hands over to the entry popup. The results screen
/// has already paid the coins, gems and key; the spin ticket and the kitty bank's gems are added here.
class FlyIn : public engine::Component {
  ENGINE_COMPONENT(FlyIn);

  void Run();
  void CheckEndFly();

 private:
  void GoOn();
  void FillKittyBank();
  void Launch(CointFlySLM::Kind kind, int count);

  std::vector<engine::Ref<engine::Node>> sprites_;  // templates, by kind
  int coinFly = 0;                                  // sprites still in the air
  bool goOnWhenLanded_ = false;                     // the hub was asked to go on while they were
};

}  // namespace zaffrin
