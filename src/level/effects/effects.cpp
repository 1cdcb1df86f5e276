/*
 * Plays the pooled effects and applies what is due when they land. Likes, flowers and tips wait
 * for an event of their clip, while dishes, coins and cupcakes set off in Init. A tip passes
 * through two effects: CoinTipImg asks LevelEffects for a CoinFly when its clip ends, and the gold
 * is added only when that coin lands.
 */
#include "level/effects/effects.h"

#include "core/tables/base_data_all.h"
#include "level/boosters/boosters.h"
#include "level/customers/customer.h"
#include "level/effects/level_effects.h"
#include "level/scoring/goal.h"
#include "level/stations/dish/flight_curve.h"

namespace zaffrin {
namespace {

using engine::Ease;

constexpr float kDishSeconds = 0.65f;
constexpr float kDishShrinkSeconds = 0.6f;
constexpr float kIconSeconds = 0.45f;
constexpr float kCoinSeconds = 0.67f;
constexpr float kCupcakeSeconds = 0.3f;
constexpr float kScaleAtGoal = 0.4f;

}  // namespace

ENGINE_DESCRIBE(PooledEffect) { HANDLER(DePool); }

void PooledEffect::DePool() { BaseDataAll::instance->DePool(node()); }

// The effect is already back in the pool when `landed` runs, so the callback must not count on the
// effect's own state.
void PooledEffect::FlyToHud(HudPlace place, float seconds, engine::Action landed) {
  Animate(seconds)
      .Along(FlightCurve(WorldPosition(), hud().PlaceOf(place, 0)))
      .Eased(Ease::kOutQuad)
      .Then([this, landed] {
        DePool();
        hud().BumpGoal();
        if (landed) landed();
      });
}

ENGINE_DESCRIBE(AmountEffect) {
  INHERIT(PooledEffect);
  FIELD(txt);
}

ENGINE_DESCRIBE(dishFlyControl) {}

void dishFlyControl::Init() {
  // The shrinking ends after 0.6 seconds, just before the flight ends at 0.65 and returns the node
  // to the pool.
  Animate(kDishShrinkSeconds).ScaleTo(kScaleAtGoal);
  FlyToHud(HudPlace::kGoal, kDishSeconds);
}

ENGINE_DESCRIBE(LikeImgControl) { HANDLER(EventAnim); }

void LikeImgControl::EventAnim() { FlyToHud(HudPlace::kGoal, kIconSeconds); }

ENGINE_DESCRIBE(flowerFlyControl) { HANDLER(EventAnim); }

void flowerFlyControl::EventAnim() {
  FlyToHud(HudPlace::kFlower, kIconSeconds, [] { hud().AddFlower(); });
}

ENGINE_DESCRIBE(CoinTipImg) { HANDLER(EndAnim); }

void CoinTipImg::Init(int _valueTip, bool iscallFX) {
  valueTip = _valueTip;
  callFX = iscallFX;
}

void CoinTipImg::EndAnim() {
  // The coin starts from the tip's position, so this comes before the tip is given back.
  if (callFX) game().effects->CreateCoinFly(WorldPosition(), valueTip);
  DePool();
}

ENGINE_DESCRIBE(CoinFly) { FIELD(landing_); }

void CoinFly::Init(int value) {
  Animate(kCoinSeconds).MoveTo(hud().PlaceOf(HudPlace::kGoal, 0)).ScaleTo(kScaleAtGoal).Then([this, value] {
    DePool();
    engine::PlaySound(landing_);
    // Doubling happens here, on landing, so Init has to be given the plain value.
    game().goal->AddTarget(Boosters::Doubled(value), TypeLevelTarget::gold);
  });
}

ENGINE_DESCRIBE(CupcakeFlyControl) {
  INHERIT(PooledEffect);
  FIELD(anim);
}

// Landing feeds the customer but does not return the cupcake to the pool. The DePool handler
// inherited from PooledEffect lets a clip do that.
void CupcakeFlyControl::Init(CharcterOder& charcterOder) {
  anim->Play("idle");
  Animate(kCupcakeSeconds)
      .MoveTo(charcterOder.bubble().LikePosition())
      .Eased(Ease::kOutQuad)
      .Then([this, customer = engine::Ref<CharcterOder>(&charcterOder)] {
        customer->EndEatCupcake();
        anim->Play("run");
      });
}

}  // namespace zaffrin
