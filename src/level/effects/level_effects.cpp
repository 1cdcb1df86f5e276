/*
 * Takes effects from the pool, places them and sets them going. Take does the part they share, and
 * Init then hands over what the effect needs; likes and flowers get no Init, since their clips
 * start the flight. What flies to the HUD hangs under topUI, while tips and their amounts hang
 * under the counter.
 */
#include "level/effects/level_effects.h"

#include "core/tables/base_data_all.h"
#include "level/boosters/boosters.h"
#include "level/effects/effects.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

using engine::Vec2;

/// From a tip to the twin that the price doubler shows beside it.
constexpr Vec2 kToTwinTip{0.3f, 0};

}  // namespace

ENGINE_DESCRIBE(LevelEffects) {
  FIELD(topUI);
  FIELD(dishFly);
  FIELD(likeFly);
  FIELD(flowerFly);
  FIELD(cupcakeObj);
  FIELD(objCoinFly);
  FIELD(tipObj);
  FIELD(txtComboUI);
  FIELD(coinTip);
  FIELD(comboObj);
}

// Dishes and coins go into the pool shrunk to 0.4, so the scale is set back to 1 on each use. The
// pattern must carry an Effect, because the result of Get is dereferenced unchecked.
template <class Effect>
Effect& LevelEffects::Take(const engine::Ref<engine::Node>& pattern, Vec2 pos, engine::Node& parent) {
  engine::Node& effect = BaseDataAll::instance->Pool(*pattern, parent);
  effect.SetScale(1);
  effect.SetWorldPosition(pos);
  return *effect.Get<Effect>();
}

void LevelEffects::FlyDish(Vec2 from) { Take<dishFlyControl>(dishFly, from, *topUI).Init(); }
void LevelEffects::FlyLike(Vec2 from) { Take<LikeImgControl>(likeFly, from, *topUI); }
void LevelEffects::FlyFlower(Vec2 from) { Take<flowerFlyControl>(flowerFly, from, *topUI); }

void LevelEffects::FlyCupcake(CharcterOder& customer) {
  Take<CupcakeFlyControl>(cupcakeObj, hud().PlaceOf(HudPlace::kCupcake, 0), *topUI).Init(customer);
}

void LevelEffects::DropTip(float x, int coins, int valueTip) {
  engine::Node& counter = *kitchen().posTip;
  // With three heaps, 0 or 1 coins give the first and 5 give the third. The list needs at least
  // one heap.
  const auto& heap = coinTip[std::clamp<int>(coins, 1, coinTip.size()) - 1];
  const Vec2 pos{x, counter.WorldPosition().y};
  Take<CoinTipImg>(heap, pos, counter).Init(valueTip, true);
  // The twin gets false and sends no coin: the first tip's coin is doubled on landing, so a second
  // coin would pay again.
  if (game().IsBoosterOn(Booster::kPriceDoubler))
    Take<CoinTipImg>(heap, pos + kToTwinTip, counter).Init(valueTip, false);
}

void LevelEffects::CreateCoinFly(Vec2 pos, int value) {
  Take<CoinFly>(objCoinFly, pos, *topUI).Init(value);
  // The label doubles the value for itself, while the coin above takes it plain.
  Take<AmountEffect>(tipObj, pos, *kitchen().posTip).Init(Boosters::Doubled(value));
}

void LevelEffects::ShowComboBonus(int step, int bonus, Vec2 served, Vec2 marker) {
  Take<AmountEffect>(txtComboUI, marker, *topUI).Init(bonus);
  Take<AmountEffect>(comboObj.at(step), served, *topUI).Init(bonus);
}

}  // namespace zaffrin
