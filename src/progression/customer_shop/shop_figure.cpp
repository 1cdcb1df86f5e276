/*
 * Moves one customer figure with tweens between the positions that ShopCustomer gives, so the
 * shop's instance must exist before a walk starts. Dress comes first, as the skin and the greeting
 * depend on the id.
 */
#include "progression/customer_shop/shop_figure.h"

#include "progression/customer_shop/customer_levels.h"
#include "progression/customer_shop/customer_shop.h"

namespace zaffrin {
namespace {

constexpr float kWalkInSeconds = 3;
constexpr double kRemoveSeconds = 4;
/// How much wider than the screen the walks are reckoned.
constexpr float kMarginUnits = 4;

}  // namespace

ENGINE_DESCRIBE(CharcterShop) {
  FIELD(anim);
  FIELD(figure);
  FIELD(greetings);
  OPTIONAL(speed);
}

void CharcterShop::OnStart() { sizeWidth = engine::kCanvas.x / engine::kPixelsPerUnit + kMarginUnits; }

void CharcterShop::Dress(int id) {
  id_ = id;
  figure->SetSkin(KindOfCustomer(id).skin);
}

void CharcterShop::MovetoPos(int index) {
  node().BringToFront();
  // Drops a walk still under way, so two tweens do not pull the figure to different ends.
  node().CancelTweens();
  anim->Play("run");
  // On arrival, a wave and a hello.
  Animate(kWalkInSeconds).MoveTo(ShopCustomer::instance->PlaceAt(index)).Then([this] {
    anim->Play("wave");
    // With 3 greetings customer 7 says number 1; the empty check keeps the remainder from dividing
    // by zero.
    if (!greetings.empty()) engine::PlaySound(greetings[id_ % greetings.size()]);
  });
}

void CharcterShop::OutEndTime() {
  node().BringToFront();
  node().CancelTweens();
  const engine::Vec2 end = ShopCustomer::instance->WayOut();
  const engine::Vec2 from = WorldPosition();
  const float distance = std::hypot(end.x - from.x, end.y - from.y);
  anim->Play("run");
  // `speed` is the seconds for a walk of sizeWidth, so a larger value is slower: at 5, half that
  // width takes 2.5 seconds.
  Animate(speed * distance / sizeWidth).MoveTo(end).Then([this] { anim->Play("wait"); });
  DestroyObj();
}

void CharcterShop::DestroyObj() {
  CallAfter(kRemoveSeconds, [this] { node().Destroy(); });
}

}  // namespace zaffrin
