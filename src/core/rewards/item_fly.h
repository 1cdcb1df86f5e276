#pragma once

#include "core/rewards/owed.h"
#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// A pooled icon that pops up, lingers, flies along a curve to a counter and goes back to the pool.
class ItemFly : public engine::Component {
  ENGINE_COMPONENT(ItemFly);

  /// Flies from `t1` to `t2` with the look that it has. With `isWait` it does not linger. A scale of 0 means 1.
  void Init(engine::Vec2 t1, engine::Vec2 t2, bool isWait, float sc);
  /// The same with a reward's look. `onArrival` is settled when it lands.
  void InitNew(engine::Vec2 t1, engine::Vec2 t2, bool isWait, float sc, const Reward& reward, Owed onArrival = {});
  /// Gives it any other look.
  ItemFly& Showing(const engine::Sprite& sprite);

 private:
  void OnDisable() override;
  void Fly();

  engine::Ref<engine::Node> objItem;
  engine::Ref<engine::Image> imgItem;
  engine::Ref<engine::Node> objPiece;
  engine::Ref<engine::Image> imgAvaCustomer;
  engine::Vec2 trs;
  Owed cargo_;
};

/// A pooled "+25" that rises from a counter.
class TxtFloatControl : public engine::Component {
  ENGINE_COMPONENT(TxtFloatControl);

  void Init(int value, engine::Vec2 pos);
  void EndAnim();

 private:
  engine::Ref<engine::Text> txt;
};

/// Keeps the templates of both for the whole run, so that no scene needs its own.
class Flights : public engine::Component {
  ENGINE_COMPONENT(Flights);

  static inline engine::Ref<Flights> instance;

  /// An icon above the current scene, ready for Init or InitNew.
  ItemFly& Icon();
  void FloatText(int value, engine::Vec2 pos);

 private:
  void OnCreate() override;

  engine::Ref<engine::Node> PieceFly;
  engine::Ref<engine::Node> txtFloat;
};

}  // namespace zaffrin
