/*
 * Turns food from kitchens and buttons into dishes on a counter's places, and passes the counter's
 * own food on to others. Kitchen food arrives by AddOn for one place or Fill for several, and both
 * name the result through DishFromKitchen.
 */
#include "level/stations/counters/fire_counter.h"

#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/widgets/station_look.h"

namespace zaffrin {

ENGINE_DESCRIBE(SpaceKitchenFireToOder) {
  INHERIT(ServingCounter);
  FIELD(baseFood);
  OPTIONAL(slotspace);
  OPTIONAL(idAddOn);
  OPTIONAL(ChangeImageFollowBaseFood);
  HANDLER(ClickMe);
  HANDLER(AddOnSpace);
}

void SpaceKitchenFireToOder::Init() {
  ServingCounter::Init();
  if (!activeSelf()) return;
  // A counter that no fire kitchen feeds shows all its places from the start, as does one whose
  // kitchen has AddOnAllSpace set.
  if (const KitchenFireControl* kitchen = Kitchen(); !kitchen || kitchen->AddOnAllSpace) ShowFirst(slots, slots.size());
  if (ChangeImageFollowBaseFood && !equipment().IsEvent()) {
    for (StationLook* look : node().GetAllInChildren<StationLook>()) look->Follow(baseFood);
  }
}

const KitchenFireControl* SpaceKitchenFireToOder::Kitchen() const {
  for (const auto& kitchen : manager().kitchenFires) {
    if (std::ranges::any_of(kitchen->spaceKitchens, [this](const auto& counter) { return counter.get() == this; })) {
      return kitchen.get();
    }
  }
  return nullptr;
}

std::string SpaceKitchenFireToOder::DishFromKitchen(const std::string& id, const std::string& _nameId) const {
  return id.empty() ? baseFood : WithTopping(baseFood, _nameId);
}

bool SpaceKitchenFireToOder::AddOn(const std::string& id, const std::string& _nameId) {
  return Place(id, DishFromKitchen(id, _nameId), equipment().Gold(baseFood));
}

bool SpaceKitchenFireToOder::Fill(const std::string& id, const std::string& _nameId, int count) {
  int placed = 0;
  return TryAllShown(slots, [&](DishPlace& place) {
    // The count grows only at places that hold the dish, since the first test skips the rest. With
    // a count of 2 and three such places, the first two see 0 and 1 and are filled, and the third
    // sees 2 and is left.
    if (place.nameId != id || placed++ >= count) return false;
    place.AddOn(DishFromKitchen(id, _nameId), equipment().Gold(baseFood));
    place.AutoServe();
    return true;
  });
}

void SpaceKitchenFireToOder::AddOnSpace() {
  if (idAddOn.empty()) return;
  const std::string& onto = idAddOn.front();
  for (const auto& counter : slotspace) {
    // Looked up again for each counter, because the one before may have taken the last portion.
    DishPlace* source = LastFull(slots);
    if (source && counter->AddOn(onto, WithTopping(onto, baseFood), equipment().Gold(baseFood))) source->RemoveClean();
  }
}

}  // namespace zaffrin
