/*
 * Keeps cooked portions in places and passes them on, to customers or to other stations. Init sets
 * how many places are open, the kitchen fills them as cooking ends, and taps empty them. Whether
 * fire counters are attached decides if a tap serves or feeds. Each way of feeding finds a full
 * place, offers its food, and reports that place to HandedOn, or null if nothing was taken.
 */
#include "level/stations/automatic/automatic_counter.h"

#include "level/stations/counters/fire_counter.h"
#include "level/stations/counters/topping.h"
#include "level/stations/fire/fire_kitchen.h"

namespace zaffrin {

ENGINE_DESCRIBE(SpaceKitchenAuto) {
  INHERIT(PortionCounter);
  OPTIONAL(kitchenFireControl);
  OPTIONAL(indexBetween);
  OPTIONAL(canTrash);
  OPTIONAL(spacingGrid);
  HANDLER(ClickMe);
  HANDLER(AddOnSpace);
}

void SpaceKitchenAuto::Init(SelfCookingKitchen& owner, int value, int index) {
  const int countSlot = std::min<int>(slots.size(), value);
  ShowFirst(slots, countSlot);
  if (equipment().IsEvent()) Spread(slots, countSlot, spacingGrid);
  Start(owner, index);
}

void SpaceKitchenAuto::AddOn(int value) {
  if (!activeInScene()) return;
  for (const auto& place : slots) {
    if (place->activeSelf() && !place->HasDish()) Put(*place, kitchen->baseFood, value);
  }
}

bool SpaceKitchenAuto::AddOn(const std::string& id, const std::string& _nameId, int value) {
  // An inactive counter takes nothing and returns false, so a kitchen looking for room can try its
  // next one.
  DishPlace* place = activeInScene() ? FindDish(slots, id) : nullptr;
  if (place) Put(*place, _nameId, value);
  return place;
}

void SpaceKitchenAuto::ClickMe() { slotspace.empty() ? ServeAny(/*isItem=*/false) : Feed(); }

void SpaceKitchenAuto::ClickMe(int index) {
  // With fire counters the tapped index does not matter: Feed draws from the first full place.
  if (!slotspace.empty()) return Feed();
  if (DishPlace* place = At(slots, index)) Serve(*place, /*isItem=*/false);
}

void SpaceKitchenAuto::ServeAny(bool isItem) {
  if (slotspace.empty()) PortionCounter::ServeAny(isItem);
}

void SpaceKitchenAuto::Refuse(DishPlace& place) { canTrash ? place.ClickFail(DoubleTap::kPortion) : place.WrongTap(); }

void SpaceKitchenAuto::Feed() {
  DishPlace* source = FirstFull(slots);
  const Topping topping{baseFood, equipment().Gold(baseFood), idAddOn, indexBetween};
  // Without an idAddOn the food is offered as a dish of its own, otherwise as a topping. An empty
  // counter offers nothing, since `source` is tested first.
  const bool taken = source && (idAddOn.empty() ? OfferLoose() : topping.AddTo(slotspace));
  HandedOn(taken ? source : nullptr);
  if (taken) Restock();
}

bool SpaceKitchenAuto::OfferLoose() {
  return FirstShown(slotspace, [this](auto& counter) { return counter.AddOn(baseFood, equipment().Gold(baseFood)); });
}

void SpaceKitchenAuto::ClickMeNew() {
  DishPlace* source = FirstFull(slots);
  const auto cooks = [](KitchenFireControl& fire) { return fire.AddOn(); };
  const bool taken = source && (slotspace.empty() ? FirstShown(kitchenFireControl, cooks) != nullptr : OfferLoose());
  HandedOn(taken ? source : nullptr);
}

void SpaceKitchenAuto::AddOnSpace() {
  for (int i = 0; i < std::ssize(slotspace); ++i) {
    // Place and fire counter are paired by index: counter 2 is fed from place 2 even when place 0
    // is full.
    DishPlace* source = At(slots, i);
    if (source && source->HasDish() && Top(*slotspace[i])) return HandedOn(source);
  }
  HandedOn(nullptr);
}

}  // namespace zaffrin
