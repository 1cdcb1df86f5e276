/*
 * Builds dishes from loose ingredients: the counter offers an ingredient to its places in order,
 * and the first whose collection can grow into a buildable dish keeps it. The new dish may then be
 * served at once, and removing it empties the collection, so that the place starts afresh.
 */
#include "level/stations/counters/collecting_counter.h"

#include "level/stations/plates/plate.h"

namespace zaffrin {

ENGINE_DESCRIBE(NewSpaceKitchenFireToOder) {
  INHERIT(SpaceKitchenFireToOder);
  FIELD(listID);
  OPTIONAL(objectRenderList);
  OPTIONAL(spaceMultAddOnToCustomers);
  HANDLER(AddOnSpaceMuti);
}

bool NewSpaceKitchenFireToOder::AddOn(const std::string& id, int value) {
  DishPlace* place = FirstShown(InUse(), [&](DishPlace& slot) {
    auto* collecting = dynamic_cast<NEwSlotSpaceKitchenToOder*>(&slot);
    return collecting && collecting->Collect(id, value);
  });
  if (place) place->AutoServe();
  return place;
}

bool NewSpaceKitchenFireToOder::AddOn(const std::string&, const std::string& _nameId) {
  return AddOn(_nameId, equipment().Gold(baseFood));
}

void NewSpaceKitchenFireToOder::AddOnSpaceMuti() {
  DishPlace& first = *slots.front();
  if (first.HasDish() && OfferToPlates(spaceMultAddOnToCustomers, baseFood)) first.RemoveClean();
}

ENGINE_DESCRIBE(NEwSlotSpaceKitchenToOder) { INHERIT(DishPlace); }

bool NEwSlotSpaceKitchenToOder::Collect(const std::string& id, int vlua) {
  // With works out the dish before Add changes the collection, so a refused ingredient leaves the
  // place as it was.
  const std::optional<std::string> dish = listCollect.With(id, nameId, counter().listID);
  if (!dish || !IsBuildable(*dish, counter().objectRenderList, manager().idFoodOder)) return false;
  listCollect.Add(id);
  AddOn(*dish, vlua);
  return true;
}

void NEwSlotSpaceKitchenToOder::Remove() {
  DishPlace::Remove();
  listCollect.Clear();
  // The colour notes lie on the counter and not on the place, so they have to be cleared
  // separately.
  counter().nameColorHalloween.clear();
  counter().isColor = false;
}

}  // namespace zaffrin
