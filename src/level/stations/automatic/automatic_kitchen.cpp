/*
 * Runs an automatic kitchen from the tap to the finished portion. Init comes first, as it lays out
 * the slots, times the mover and opens the counters. A tap then starts slots, and a finished slot
 * fills the counters. In limit mode the counters act as a store, which a tap draws on before it
 * cooks more.
 */
#include "level/stations/automatic/automatic_kitchen.h"

namespace zaffrin {
namespace {

/// The mover finishes a job this long before its portion is done.
constexpr float kMoverLeadSeconds = 0.2f;

}  // namespace

ENGINE_DESCRIBE(KitchenAutoControl) {
  INHERIT(SelfCookingKitchen);
  FIELD(spaceKitchens);
  OPTIONAL(isLimit);
  OPTIONAL(AddOnPriority);
  OPTIONAL(animKitchenLimit);
  OPTIONAL(spacingGrid);
  HANDLER(AddOn);
}

void KitchenAutoControl::Init() {
  // The slots take their places first, because starting one fixes where its cook bar stands.
  Spread(slots, std::min<int>(slots.size(), equipment().SlotsLeft(baseKitchen)), spacingGrid);
  // A kitchen that does not start hides its counters too, and the rest of the setup is skipped.
  if (!StartKitchen()) return ShowFirst(spaceKitchens, 0);
  const int level = equipment().Level(baseKitchen);
  for (MoveObject* mover : node().GetAllInChildren<MoveObject>()) moveObject = mover;
  if (moveObject) moveObject->Init(level, equipment().CookTime(baseKitchen) - kMoverLeadSeconds);

  // Upgrade level 0 opens one counter and level 2 opens three, as far as there are that many.
  // Limit mode outside events asks the equipment for the number.
  const int wanted = isLimit && !equipment().IsEvent() ? equipment().LimitCounters(baseKitchen) : level + 1;
  const int counters = std::min<int>(wanted, spaceKitchens.size());
  ShowFirst(spaceKitchens, counters);
  for (int i = 0; i < counters; ++i)
    spaceKitchens[i]->Init(*this, equipment().SlotsLeft(baseKitchen) + slots.size(), i);
  Spread(spaceKitchens, counters, spacingGrid);
}

void KitchenAutoControl::AddOn() {
  if (isLimit) {
    // While a counter holds a portion, the tap goes to that store and starts no cooking, even if
    // nobody takes the portion.
    if (auto* store = FirstShown(spaceKitchens, [](auto& counter) { return !counter.CheckCleanDish(); })) {
      return store->ClickMeNew();
    }
  }
  const bool started = TryAllShown(slots, [this](const SlotKitchenAuto& slot) { return StartSlot(slot.index); });
  if (started && isLimit && animKitchenLimit && !IsBoosterOn(Booster::kInstantCook)) {
    animKitchenLimit->Play(fmt::format("anim{}", equipment().Level(baseKitchen)));
  }
}

bool KitchenAutoControl::StartSlot(int index) {
  if (!SelfCookingKitchen::AddOn1(index)) return false;
  // Queued only after the slot has started, so the mover is not sent to a slot that refused.
  if (moveObject && slots[index]->PosMove) {
    moveObject->AddPos({slots[index]->PosMove->WorldPosition(), engine::SceneTime()});
  }
  return true;
}

void KitchenAutoControl::FinishCook(int index) {
  const int value = equipment().Gold(baseFood);
  // With priority, one portion goes to the first counter with an empty place. Otherwise slot 2
  // fills each empty place of counter 2, and a slot without a counter of its index delivers
  // nothing.
  if (AddOnPriority) {
    FirstShown(spaceKitchens, [value](SpaceKitchenAuto& counter) { return counter.CheckAddOn(value); });
  } else if (SpaceKitchenAuto* counter = At(spaceKitchens, index)) {
    counter->AddOn(value);
  }
}

void KitchenAutoControl::ActiveBoots4() {
  if (isLimit) return;
  for (const auto& counter : spaceKitchens) counter->CheckInstaCookStart();
}

bool KitchenAutoControl::CheckFoodOnNewSyn(const std::string& gid) {
  return !isLimit && FirstShown(spaceKitchens, [&](auto& counter) { return counter.CheckFoodOnNewSyn(gid); });
}

}  // namespace zaffrin
