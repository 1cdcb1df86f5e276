/*
 * Builds a dish on a plate from ingredients in any order and serves it. `listSelect` holds what
 * was gathered and `nameId` the dish it makes, so the two must change together.
 */
#include "level/stations/plates/plate.h"

namespace zaffrin {

ENGINE_DESCRIBE(SpaceMultAddOnToCustomer) {
  INHERIT(DishPlace);
  FIELD(baseSpace);
  FIELD(baseID);
  FIELD(anim);
  OPTIONAL(indexSpace);
  OPTIONAL(objRenderList);
  HANDLER(ClickMe);
}

void SpaceMultAddOnToCustomer::Init() {
  // The space must be unlocked in any case; outside events, a plate with `indexSpace` 2 also waits
  // for level 2.
  Open(equipment().IsUnlocked(baseSpace) && (equipment().IsEvent() || equipment().Level(baseSpace) >= indexSpace));
}

bool SpaceMultAddOnToCustomer::CheckCanAddOn(const std::string& id) const {
  const std::optional<std::string> dish = listSelect.With(id, nameId, baseID);
  return dish && IsBuildable(*dish, objRenderList, manager().idFoodOder);
}

bool SpaceMultAddOnToCustomer::CanAddOn(const std::string& id, int value) {
  if (!CheckCanAddOn(id)) return false;
  AddOn(*listSelect.With(id, nameId, baseID), value);
  listSelect.Add(id);
  anim->Play("item-anim");
  // Auto serving comes last because it may empty the plate, and an ingredient recorded after that
  // would linger in the collection.
  AutoServe();
  return true;
}

void SpaceMultAddOnToCustomer::ClickMe() {
  anim->Play("item-anim");
  if (!Serve(/*isItem=*/false)) ClickFail();
}

bool SpaceMultAddOnToCustomer::CheckFoodOnNewSyn(const std::string& gid) {
  if (nameId != gid) return false;
  Serve(/*isItem=*/true);
  return true;
}

void SpaceMultAddOnToCustomer::Remove() {
  DishPlace::Remove();
  // Without this, the next dish's id would include the ingredients of the one just removed.
  listSelect.Clear();
}

ENGINE_DESCRIBE(AddOnToSpaceMultiToCustomer) {
  INHERIT(FoodButton);
  FIELD(spaceMultAddOnToCustomers);
  HANDLER(AddOn);
}

}  // namespace zaffrin
