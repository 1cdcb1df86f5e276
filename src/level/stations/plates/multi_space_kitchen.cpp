/*
 * Cooks portions in batches and spreads them over the kitchen's counters, from which they are
 * served or handed on. A finished cook reaches `FinishCook`, which fills the counters. The
 * handing-on taps pick a full place, offer its food to the next station, and pass the place to
 * `HandedOn`, or null when nothing was taken.
 */
#include "level/stations/plates/multi_space_kitchen.h"

#include "level/stations/counters/fire_counter.h"
#include "level/stations/fire/fire_kitchen.h"

namespace zaffrin {

ENGINE_DESCRIBE(SpaceKitchenAUtoMulti) {
  INHERIT(PortionCounter);
  OPTIONAL(spaceMultAddOnToCustomers);
  OPTIONAL(kitchenFire);
  OPTIONAL(idBonus);
  HANDLER(ClickMe);
  HANDLER(AddOnSpaceMuti);
  HANDLER(AddOnKitchenFire);
  HANDLER(AddOnSpace);
}

void SpaceKitchenAUtoMulti::Init(SelfCookingKitchen& owner, int index) {
  // An event skips the unlock check, but a counter is never shown when its kitchen is not.
  SetActive(owner.activeSelf() && (equipment().IsEvent() || equipment().IsUnlocked(baseFood)));
  Start(owner, index);
}

void SpaceKitchenAUtoMulti::AddOn(int value, int count) {
  if (!activeSelf()) return;
  for (const auto& place : slots) {
    // Full places are passed over without using up `count`: with the first of four places full and
    // a count of 2, the second and third are filled.
    if (place->HasDish()) continue;
    Put(*place, kitchen->baseFood + idBonus, value);
    if (--count <= 0) return;
  }
}

void SpaceKitchenAUtoMulti::AddOnSpaceMuti() {
  // Plates are supplied from the last full place, so these taps empty the first place last.
  DishPlace* source = LastFull(slots);
  HandedOn(source && OfferToPlates(spaceMultAddOnToCustomers, baseFood) ? source : nullptr);
}

void SpaceKitchenAUtoMulti::AddOnKitchenFire() {
  DishPlace* source = FirstFull(slots);
  // The fire kitchen is asked only when there is a portion to give, because its `AddOn` already
  // takes the food.
  HandedOn(source && kitchenFire && kitchenFire->AddOn() ? source : nullptr);
}

void SpaceKitchenAUtoMulti::AddOnSpace() {
  // Only as many places as there are fire counters take part.
  DishPlace* source = FirstFull({slots.begin(), slots.begin() + std::min(slots.size(), slotspace.size())});
  HandedOn(source && FirstShown(slotspace, [this](auto& counter) { return Top(counter); }) ? source : nullptr);
}

ENGINE_DESCRIBE(KitchenAutoMultiSpace) {
  INHERIT(SelfCookingKitchen);
  FIELD(spaceKitchens);
  HANDLER(AddOnMutiSpace);
}

void KitchenAutoMultiSpace::Init() {
  // The kitchen starts first, since the counters read whether it is active.
  StartKitchen();
  for (int i = 0; i < std::ssize(spaceKitchens); ++i) spaceKitchens[i]->Init(*this, i);
}

void KitchenAutoMultiSpace::AddOnMutiSpace(int index) {
  const SlotKitchenAuto* slot = At(slots, index);
  SpaceKitchenAUtoMulti* counter = At(spaceKitchens, index);
  if (!slot || !counter || !slot->IsIdle()) return;
  // Only the first place is tested, so with portions left further back one tap can both start a
  // cook and supply a plate.
  if (!counter->slots.front()->HasDish()) AddOn1(index);
  if (FirstFull(counter->slots)) counter->AddOnSpaceMuti();
}

void KitchenAutoMultiSpace::FinishCook(int) {
  // The slot's index is ignored: one cook supplies all the counters, with the kitchen's slot
  // number as the limit for each.
  for (const auto& counter : spaceKitchens) counter->AddOn(equipment().Gold(baseFood), equipment().Slots(baseKitchen));
}

void KitchenAutoMultiSpace::ActiveBoots4() {
  for (const auto& counter : spaceKitchens) counter->CheckInstaCookStart();
}

bool KitchenAutoMultiSpace::CheckFoodOnNewSyn(const std::string& gid) {
  return FirstShown(spaceKitchens, [&](auto& counter) { return counter.CheckFoodOnNewSyn(gid); });
}

}  // namespace zaffrin
