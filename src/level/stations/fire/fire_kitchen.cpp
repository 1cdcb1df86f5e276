/*
 * Routes taps on a fire kitchen: they start cooking in its slots, and pass cooked food on to
 * counters or plates. ClickMe picks the path by cook type and flags, and the Offer, Fill and Give
 * helpers report whether anyone took the food. A slot's own ClickMe, which empties it, comes only
 * after such a success, so refused food stays where it is. The slots run their own timing and set
 * `doneFood1` when a base is prepared, which moves a second-food kitchen to its next stage.
 */
#include "level/stations/fire/fire_kitchen.h"

#include "level/stations/counters/fire_counter.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/plates/plate.h"

namespace zaffrin {
namespace {

constexpr int kCountersPerChoice = 3;

}  // namespace

ENGINE_DESCRIBE(KitchenFireControl) {
  INHERIT(CookingKitchen);
  FIELD(baseFood);
  FIELD(slots);
  OPTIONAL(secondBaseFood);
  OPTIONAL(spaceKitchens);
  OPTIONAL(spaceMultAddOnToCustomer);
  OPTIONAL(tool);
  OPTIONAL(cookType);
  OPTIONAL(isAll);
  OPTIONAL(AddOnAllSpace);
  OPTIONAL(isCanAddOn);
  HANDLER(ClickMe);
  HANDLER(AddOnFood);
  HANDLER(AddOnSpaceMuti);
}

void KitchenFireControl::Init() { StartSlots(slots); }

SlotKitchenFire* KitchenFireControl::FreeSlot() const {
  return FirstShown(slots, [](const SlotKitchenFire& slot) { return slot.IsIdle(); });
}

bool KitchenFireControl::AddOn() {
  // While a prepared base waits, only a second food may be added, so plain loading is refused.
  SlotKitchenFire* slot = doneFood1 ? nullptr : FreeSlot();
  if (slot) slot->AddFood();
  return slot;
}

bool KitchenFireControl::AddOnAll() {
  // From now on taps go through ClickTogether, even if no slot was free this time.
  isAll = true;
  // Read before the loop, which runs until no free slot is left.
  const bool any = FreeSlot();
  while (SlotKitchenFire* slot = FreeSlot()) slot->AddFood();
  return any;
}

bool KitchenFireControl::AddOnIndexFood(int index) {
  SlotKitchenFire* slot = FreeSlot();
  if (!slot || index < 0 || index >= std::ssize(secondBaseFood)) return false;
  // The slot cooks under the joined id, which FoodOf later passes on. With the base prepared,
  // AddFood uses the normal cooking time and not that of the first stage.
  slot->AddFood(WithTopping(baseFood, secondBaseFood[index]));
  return true;
}

bool KitchenFireControl::AddOnFoodMuti(int index) {
  SlotKitchenFire* slot = FreeSlot();
  if (!slot) return false;
  if (cookType == CookType::MustClean && index >= 0 && index < std::ssize(secondBaseFood)) {
    // Remembered because the choice later decides which group of counters is offered the food.
    slot->indexFoodAddOn = index;
    slot->AddFood(secondBaseFood[index]);
  } else {
    // Other cook types, and an index outside the choices, cook the base food.
    slot->AddFood();
  }
  return true;
}

void KitchenFireControl::ClickMe(int index) {
  SlotKitchenFire* slot = At(slots, index);
  if (!slot || !slot->activeSelf() || IsInFirstStage()) return;
  // The order of these checks matters. A replay kitchen handles its taps alone, plates come before
  // counters, and `isAll` is asked only when neither applies.
  if (cookType == CookType::CanReplayCook) return ClickReplay(*slot);
  if (slot->IsCooked() && !spaceMultAddOnToCustomer.empty()) return AddOnSpaceMuti(index);
  if (isAll) return ClickTogether(*slot);

  if (slot->IsIdle()) {
    if (isCanAddOn) AddOn();
  } else if (!slot->IsCooked()) {
    // Burnt and dirty slots react to this; a slot that is still cooking ignores it.
    slot->ClickMe();
  } else if (AddOnAllSpace && cookType != CookType::CookSecond) {
    if (FillCounters()) slot->ClickMe();
  } else if (HasFoodChoices()) {
    // A chosen food goes only to its own group, which would otherwise serve its base food in its place.
    if (OfferToGroup(slot->indexFoodAddOn, /*toAll=*/false)) slot->ClickMe();
  } else if (FirstShown(spaceKitchens, [&](auto& counter) { return Offer(counter, FoodOf(*slot)); })) {
    slot->ClickMe();
  }
}

void KitchenFireControl::ClickReplay(SlotKitchenFire& tapped) {
  // The first slot speaks for the whole kitchen. Its state is copied because the loop below
  // changes it: after the first ReplayCook the slot itself is cooking, and the remaining slots
  // must still get the same action.
  const FoodState state = slots.front()->foodState;
  if (state == FoodState::canServer) {
    // The pot stays as it is, so every tap fills more dishes until the hold ends.
    if (!spaceMultAddOnToCustomer.empty() ? GiveToPlates(/*toAll=*/false)
        : AddOnAllSpace ? FillCounters()
                                          : OfferToGroup(tapped.indexFoodAddOn, /*toAll=*/true)) {
      engine::PlaySound(clickCook);
    }
  } else if (state != FoodState::cook) {
    for (int i = 0; i < countSlots; ++i) state == FoodState::fire ? slots[i]->RemoveClean() : slots[i]->ReplayCook();
  }
}

void KitchenFireControl::ClickTogether(SlotKitchenFire& tapped) {
  // The first slot stands for all of them, since they are loaded together. Only the check for
  // cleaning looks at the tapped one.
  const SlotKitchenFire& first = *slots.front();
  if (first.IsBurnt() || tapped.foodState == FoodState::canclean) return ClickEverySlot();
  if (first.IsIdle() && isCanAddOn) AddOnAll();
  if (!first.IsCooked()) return;

  if (AddOnAllSpace && cookType != CookType::CookSecond) {
    if (FillCounters()) tapped.ClickMe();
  } else if (cookType == CookType::MustClean) {
    // Each slot is clicked once the group took something; a single counter that accepts is enough.
    if (OfferToGroup(tapped.indexFoodAddOn, /*toAll=*/true)) ClickEverySlot();
  } else if (TryAllShown(spaceKitchens, [&](auto& counter) { return Offer(counter, FoodOf(first)); })) {
    ClickEverySlot();
  }
}

void KitchenFireControl::ClickEverySlot() {
  for (int i = 0; i < countSlots; ++i) slots[i]->ClickMe();
}

void KitchenFireControl::AddOnFood() {
  for (int i = 0; i < countSlots; ++i) {
    // A prepared base waits for its second food, as with the ingredient button.
    if (!slots[i]->IsIdle()) {
      ClickMe(0);
    } else if (!doneFood1) {
      slots[i]->AddFood();
    }
  }
}

void KitchenFireControl::AddOnSpaceMuti(int index) {
  SlotKitchenFire* slot = At(slots, index);
  // This is also a handler of its own, so it can't rely on the checks in ClickMe. Burnt food goes
  // to the slot and is never offered to a plate.
  if (slot && slot->IsBurnt()) return slot->ClickMe();
  // The plates must take the food before a slot is emptied. When all plates are filled at once,
  // the last slot is the one clicked, whichever was tapped.
  if (!slot || !slot->IsCooked() || !GiveToPlates(AddOnAllSpace)) return;
  (AddOnAllSpace ? slots[countSlots - 1].get() : slot)->ClickMe();
}

bool KitchenFireControl::Offer(SpaceKitchenFireToOder& counter, const std::string& food) {
  return counter.AddOn(equipment().Kitchen(baseKitchen).idAddon, food);
}

bool KitchenFireControl::OfferToGroup(int choice, bool toAll) {
  // A choice past the end of the list, such as 0 when the list is empty, means the base food.
  const std::string& food = choice < std::ssize(secondBaseFood) ? secondBaseFood[choice] : baseFood;
  bool taken = false;
  for (int i = 0; i < kCountersPerChoice && (toAll || !taken); ++i) {
    // Choice 0 owns counters 0 to 2 and choice 2 owns 6 to 8. A group may be incomplete, so a
    // missing counter is skipped.
    SpaceKitchenFireToOder* counter = At(spaceKitchens, i + kCountersPerChoice * choice);
    // The compound assignment still calls Offer when `taken` is already true, which lets `toAll`
    // reach the whole group.
    if (counter && counter->activeSelf()) taken |= Offer(*counter, food);
  }
  return taken;
}

bool KitchenFireControl::GiveToPlates(bool toAll) {
  const auto takes = [&](auto& plate) { return plate.Take(baseFood); };
  return toAll ? TryAllShown(spaceMultAddOnToCustomer, takes) : FirstShown(spaceMultAddOnToCustomer, takes) != nullptr;
}

bool KitchenFireControl::FillCounters() {
  const std::string& onto = equipment().Kitchen(baseKitchen).idAddon;
  return TryAllShown(spaceKitchens, [&](auto& counter) { return counter.Fill(onto, baseFood, countSlots); });
}

const std::string& KitchenFireControl::FoodOf(const SlotKitchenFire& slot) const {
  // Only a second-food slot holds a joined id that its counter has to know.
  return cookType == CookType::CookSecond ? slot.nameId : baseFood;
}

void KitchenFireControl::ActiveBoot1() {
  // The flag stays set after this call, and slots read it while they run: a held pot, for one,
  // stops moving its time slider.
  isItem = true;
  for (const auto& slot : slots) slot->ChangeItem();
}

void KitchenFireControl::ActiveBoot2() {
  for (const auto& counter : spaceKitchens) counter->ShowDoublerMarks();
}

void KitchenFireControl::ActiveBoot4() {
  for (const auto& counter : spaceKitchens) counter->CheckInstaCookStart();
}

bool KitchenFireControl::CheckFoodOnNewSyn(const std::string& gid) {
  return FirstShown(spaceKitchens, [&](auto& counter) { return counter.CheckFoodOnNewSyn(gid); });
}

void KitchenFireControl::ClearMe() {
  for (const auto& slot : slots) slot->ClearMe();
}

}  // namespace zaffrin
