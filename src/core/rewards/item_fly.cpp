/*
 * Flies pooled icons to a target and settles a debt on landing. Flights hands out an icon, Init or
 * InitNew starts its pop, and Fly follows by callback, pays the cargo and returns the node to the
 * pool. Pop and flight run on real time, so they go on while the game clock stands still.
 */
#include "core/rewards/item_fly.h"

#include "core/tables/base_data_all.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using engine::Vec2;

constexpr float kPopSeconds = 0.15f;
constexpr float kLeastLinger = 0.3f;
constexpr float kMostLinger = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr float kLandingScale = 0.3f;
constexpr float kMostSwerve = 0.3f;

/// The point that a flight bends through. It leans away from the screen's centre, and swerves more on a long way.
Vec2 Bend(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // The sideways shift grows with the square of the distance: over 6 units a draw of 0.3 gives
  // 0.18, and times the 6 units of the way a shift of 1.08.
  const float swerve = platform::RandomFloat(-kMostSwerve, kMostSwerve) * way.Length() / 10;
  return (from + to) * (2.f / 3) + Vec2{-way.y, way.x} * swerve;
}

}  // namespace

ENGINE_DESCRIBE(ItemFly) {
  FIELD(objItem);
  FIELD(imgItem);
  FIELD(objPiece);
  FIELD(imgAvaCustomer);
}

ItemFly& ItemFly::Showing(const engine::Sprite& sprite) {
  objItem->SetActive(true);
  objPiece->SetActive(false);
  imgItem->SetSprite(sprite);
  return *this;
}

void ItemFly::InitNew(Vec2 t1, Vec2 t2, bool isWait, float sc, const Reward& reward, Owed onArrival) {
  const bool portrait = reward.customer != kNoCustomer;
  objItem->SetActive(!portrait);
  objPiece->SetActive(portrait);
  (portrait ? imgAvaCustomer : imgItem)->SetSprite(IconOf(reward));
  Init(t1, t2, isWait, sc);
  cargo_ = onArrival;
}

void ItemFly::Init(Vec2 t1, Vec2 t2, bool isWait, float sc) {
  node().SetWorldPosition(t1);
  node().SetScale(0);
  trs = t2;
  engine::Tween& pop = Animate(kPopSeconds).ScaleTo(sc == 0 ? 1 : sc).Eased(engine::Ease::kOutBack).OnRealTime();
  // A linger on a stopped game clock would not end, so at time scale 0 the icon leaves straight
  // after its pop.
  if (isWait || engine::TimeScale() == 0) {
    pop.Then([this] { Fly(); });
  } else {
    CallAfter(platform::RandomFloat(kLeastLinger, kMostLinger), [this] { Fly(); });
  }
}

void ItemFly::Fly() {
  const Vec2 start = WorldPosition();
  Animate(kFlightSeconds)
      .ScaleTo(kLandingScale)
      .Along({start, start, Bend(start, trs), trs, trs})
      .OnRealTime()
      .Then([this] {
        // Settling comes before pooling, because OnDisable empties the cargo.
        cargo_.Settle();
        BaseDataAll::instance->DePool(node());
      });
}

void ItemFly::OnDisable() {
  CancelAllCalls();
  node().CancelTweens();
  // This only forgets the debt's number. An unpaid debt stays in the ledger for its other copies
  // or for SettleOwedRewards.
  cargo_ = {};
}

ENGINE_DESCRIBE(TxtFloatControl) {
  FIELD(txt);
  HANDLER(EndAnim);
}

void TxtFloatControl::Init(int value, Vec2 pos) {
  txt->SetText(fmt::format("+{}", value));
  node().SetWorldPosition(pos);
}

void TxtFloatControl::EndAnim() { BaseDataAll::instance->DePool(node()); }

ENGINE_DESCRIBE(Flights) {
  FIELD(PieceFly);
  FIELD(txtFloat);
}

void Flights::OnCreate() {
  instance = this;
  node().Persist();
}

ItemFly& Flights::Icon() { return *BaseDataAll::instance->Pool(*PieceFly, engine::SceneRoot()).Get<ItemFly>(); }

void Flights::FloatText(int value, Vec2 pos) {
  BaseDataAll::instance->Pool(*txtFloat, engine::SceneRoot()).Get<TxtFloatControl>()->Init(value, pos);
}

}  // namespace zaffrin
