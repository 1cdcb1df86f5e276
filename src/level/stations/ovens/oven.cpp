/*
 * Bakes dishes in slots and moves the finished ones out to a customer or a warming counter. A dish
 * enters through the oven's `AddOn`, cooks and burns on the clock of the base slot, and leaves
 * through the oven's `ClickMe`, which the slot also calls for auto serving. The oven decides where
 * a dish goes, and the slot then empties itself.
 */
#include "level/stations/ovens/oven.h"

#include "level/stations/ovens/warming_counter.h"

namespace zaffrin {

ENGINE_DESCRIBE(SlotKitchenFireInstanceServe) {
  INHERIT(BurningSlot);
  OPTIONAL(posFood);
}

void SlotKitchenFireInstanceServe::AddFood(const std::string& nameid, int value) {
  StartCooking(nameid, timeCookOri);
  goldValue = value;
}

void SlotKitchenFireInstanceServe::ClickMe(bool isEat) {
  if (IsBurnt()) return TapBurnt();
  if (!IsCooked()) return;
  // A customer's dish keeps its visual, which `Eat` was given, so the slot only lets go of it. For
  // a counter the visual returns to the pool.
  isEat ? Remove() : RemoveClean();
  Play(kitchenControl->clickCook);
}

void SlotKitchenFireInstanceServe::AutoServe() {
  if (IsCooked() && IsAutoServed(nameId)) {
    static_cast<KitchenFireInstanceServe&>(*kitchenControl).ClickMe(index, /*isItem=*/true);
  }
}

void SlotKitchenFireInstanceServe::OnUpdate() {
  BurningSlot::OnUpdate();
  const int stage = IsBurnt() ? 2 : IsCooked() ? 1 : 0;
  // With two positions given, stage 2 is out of range and a burnt dish stays where it lay when
  // cooked.
  if (foodRender && stage < std::ssize(posFood)) foodRender->node().SetPosition(posFood[stage]);
}

void SlotKitchenFireInstanceServe::OnCooked() {
  // This must come first: it sets the cooked state that `AutoServe` checks.
  Finish();
  AutoServe();
}

ENGINE_DESCRIBE(KitchenFireInstanceServe) {
  INHERIT(CookingKitchen);
  FIELD(slots);
  OPTIONAL(spaceKitchens);
  HANDLER(ClickMe);
}

bool KitchenFireInstanceServe::AddOn(const std::string& nameid, int value) {
  auto* slot = FirstShown(slots, [](const auto& candidate) { return candidate.IsIdle(); });
  if (slot) slot->AddFood(nameid, value);
  return slot;
}

void KitchenFireInstanceServe::ClickMe(int index, bool isItem) {
  SlotKitchenFireInstanceServe* slot = At(slots, index);
  // A burnt dish is never offered to anyone; the tap only counts towards throwing it away.
  if (slot && slot->IsBurnt()) return slot->ClickMe(/*isEat=*/false);
  if (!slot || !slot->IsCooked()) return;

  if (host().Eat(slot->nameId, *slot->foodRender, slot->goldValue, isItem)) {
    slot->ClickMe(/*isEat=*/true);
  } else if (FirstShown(spaceKitchens, [&](auto& counter) { return counter.AddOn(slot->nameId, slot->goldValue); })) {
    // When no counter has room either, neither branch runs and the dish stays in its slot, still
    // on its burn delay.
    slot->ClickMe(/*isEat=*/false);
  }
}

void KitchenFireInstanceServe::ActiveBoot1() {
  // This is the kitchen's own flag, which stops the burning in `BurningSlot::OnUpdate`, not the
  // parameter of the same name in `ClickMe`.
  isItem = true;
  for (const auto& slot : slots) slot->ChangeItem();
}

void KitchenFireInstanceServe::ActiveBoot2() {
  for (const auto& counter : spaceKitchens) counter->ShowDoublerMarks();
}

void KitchenFireInstanceServe::ActiveBoot4() {
  for (const auto& slot : slots) slot->AutoServe();
  for (const auto& counter : spaceKitchens) counter->CheckInstaCookStart();
}

bool KitchenFireInstanceServe::CheckFoodOnNewSyn(const std::string& gid) {
  if (auto* slot = FirstShown(slots, [&](const auto& baked) { return baked.IsCooked() && baked.nameId == gid; })) {
    ClickMe(slot->index, /*isItem=*/true);
    return true;
  }
  return FirstShown(spaceKitchens, [&](auto& counter) { return counter.CheckFoodOnNewSyn(gid); });
}

void KitchenFireInstanceServe::ClearMe() {
  for (const auto& slot : slots) slot->ClearMe();
}

}  // namespace zaffrin
