/*
 * Takes a finished dish from arrival to departure: AddOn fills the place, Serve offers the dish to
 * the customers, and Remove empties the place. A tap that no customer answers goes to ClickFail,
 * which throws the dish away or refuses.
 */
#include "level/stations/shared/dish_place.h"

namespace zaffrin {
namespace {

constexpr std::string_view kWrongTapCall = "CallClickFail";
constexpr double kWrongTapSeconds = 0.5;

}  // namespace

ENGINE_DESCRIBE(DishPlace) {
  INHERIT(DishHolder);
  OPTIONAL(btn);
}

void DishPlace::AddOn(const std::string& id, int vlua) {
  SetDish(id, DishState::kPlaced);
  goldValue += vlua;
  foodState = FoodState::finish;
  if (btn) btn->SetActive(manager().IsInLevel());
}

bool DishPlace::Serve(bool isItem) {
  if (!HasDish() || !host().Eat(nameId, *foodRender, goldValue, isItem)) return false;
  Remove();
  return true;
}

void DishPlace::AutoServe() {
  if (HasDish() && IsAutoServed(nameId)) Serve(/*isItem=*/true);
}

void DishPlace::Remove() {
  DishHolder::Remove();
  // Without these two resets the next dish would inherit a first tap, or be blamed for a wrong tap
  // on this one.
  doubleTap_.Disarm();
  CancelCall(kWrongTapCall);
  if (btn) btn->SetActive(false);
}

void DishPlace::ClickFail(int window) {
  if (!HasDish()) return;
  // Read before Tap, which arms the timer itself.
  const bool first_tap = !doubleTap_.IsArmed();
  if (doubleTap_.Tap(window)) return ThrowAway();
  foodRender->Refuse();
  if (first_tap && host().Rule() == TypeLevel2::notclickfail) {
    CallAfter(
        kWrongTapSeconds, [this] { CallClickFail(); }, kWrongTapCall);
  }
}

void DishPlace::WrongTap() {
  if (!HasDish()) return;
  foodRender->Refuse();
  CallClickFail();
}

}  // namespace zaffrin
