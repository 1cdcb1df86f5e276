/*
 * Keeps a kitchen cooking one food by itself, in a loop between slots and counters. StartKitchen
 * sets the slots going, and a slot that is done empties itself and reports to FinishCook, which
 * passes the portions to the counters. Serving one leads through Restock back to AddOn1, which
 * cooks again in the slot with the counter's index. Start has to run before a counter serves,
 * since Restock uses the kitchen that it stores.
 */
#include "level/stations/automatic/self_cooking_kitchen.h"

#include "level/stations/counters/fire_counter.h"
#include "level/stations/dish/dish_id.h"

namespace zaffrin {
namespace {

constexpr double kFirstCookSeconds = 0.1;

}  // namespace

ENGINE_DESCRIBE(SelfCookingKitchen) {
  INHERIT(CookingKitchen);
  FIELD(baseFood);
  FIELD(slots);
  OPTIONAL(isAuto);
}

bool SelfCookingKitchen::StartKitchen() {
  if (!StartSlots(slots)) return false;
  for (int i = 0; i < countSlots && isAuto && manager().IsInLevel(); ++i) {
    // AddOn1 is virtual, so a kitchen can turn this first cook down, as KitchenAutoControl does in
    // limit mode.
    CallAfter(kFirstCookSeconds, [this, i] { AddOn1(i); });
  }
  return true;
}

bool SelfCookingKitchen::AddOn1(int index) {
  SlotKitchenAuto* slot = At(slots, index);
  // A slot at work refuses, so a second call cannot restart a cook that is under way.
  if (!slot || !slot->activeSelf() || !slot->IsIdle()) return false;
  slot->AddFood();
  return true;
}

ENGINE_DESCRIBE(SlotKitchenAuto) {
  INHERIT(CookingSlot);
  OPTIONAL(PosMove);
  OPTIONAL(cookIdle);
}

void SlotKitchenAuto::AddFood() {
  StartCooking(kitchen().baseFood, timeCookOri);
  if (cookIdle) cookIdle->SetActive(false);
}

void SlotKitchenAuto::OnCooked() {
  RemoveClean();
  if (cookIdle) cookIdle->SetActive(true);
  Play(kitchen().endCook);
  // Last, because auto serving may take the portion and restart this slot at once.
  kitchen().FinishCook(index);
}

ENGINE_DESCRIBE(PortionCounter) {
  FIELD(slots);
  FIELD(baseFood);
  FIELD(animItem);
  FIELD(sound_);
  OPTIONAL(slotspace);
  OPTIONAL(idAddOn);
  OPTIONAL(autoAddon);
}

void PortionCounter::Start(SelfCookingKitchen& owner, int index) {
  kitchen = &owner;
  indexSlot = index;
  if (manager().IsInLevel()) return;
  // On display, the counter shows what it is for.
  for (const auto& place : slots) place->AddOn(owner.baseFood, 0);
}

void PortionCounter::CheckInstaCookStart() {
  for (const auto& place : slots) {
    // ServeAny may take a portion from another place than this one, so it is called once for each
    // place whose dish is wanted.
    if (place->HasDish() && IsAutoServed(place->nameId)) ServeAny(/*isItem=*/true);
  }
}

bool PortionCounter::CheckFoodOnNewSyn(const std::string& gid) {
  // True means that the counter holds the dish, not that a customer took it.
  if (!FindDish(slots, gid)) return false;
  ServeAny(/*isItem=*/true);
  return true;
}

void PortionCounter::Put(DishPlace& place, const std::string& id, int value) {
  place.AddOn(id, value);
  if (IsAutoServed(id)) ServeAny(/*isItem=*/true);
}

void PortionCounter::ServeAny(bool isItem) {
  FirstShown(slots, [&](DishPlace& place) { return Serve(place, isItem); });
}

bool PortionCounter::Serve(DishPlace& place, bool isItem) {
  const bool served = place.Serve(isItem);
  if (served) {
    Restock();
  } else if (!isItem) {
    Refuse(place);
  }
  return served;
}

void PortionCounter::Restock() {
  if (!autoAddon) kitchen->AddOn1(indexSlot);
}

bool PortionCounter::Top(SpaceKitchenFireToOder& counter) {
  return !idAddOn.empty() &&
         counter.AddOn(idAddOn.front(), WithTopping(idAddOn.front(), baseFood), equipment().Gold(baseFood));
}

void PortionCounter::HandedOn(DishPlace* source) {
  animItem->Play("item-anim");
  // The clip also answers a tap when nobody took a portion; the sound is kept for food that is
  // handed on.
  if (!source) return;
  source->RemoveClean();
  engine::PlaySound(sound_);
}

}  // namespace zaffrin
