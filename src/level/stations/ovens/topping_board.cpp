/*
 * Gathers toppings into one dish, whose id and worth grow with each accepted topping, and hands it
 * to the first oven with an empty slot.
 */
#include "level/stations/ovens/topping_board.h"

#include "level/stations/ovens/oven.h"

namespace zaffrin {

ENGINE_DESCRIBE(AddOnKitchenInstanceServe) {
  INHERIT(DishHolder);
  FIELD(kitchenFireInstanceServes);
  FIELD(anim);
  HANDLER(ClickMe);
}

bool AddOnKitchenInstanceServe::AddOn(const std::string& id, int value) {
  const std::optional<std::string> dish = listSelect.With(id, nameId, baseID);
  if (!dish) return false;
  listSelect.Add(id);
  goldValue += value;
  // Pepperoni first and sauce second still gives sauce before pepperoni in the id, since `baseID`
  // sets the order.
  SetDish(*dish, DishState::kPrepared);
  anim->Play("item-anim");
  return true;
}

void AddOnKitchenInstanceServe::ClickMe() {
  anim->Play("item-anim");
  if (nameId.empty()) return;
  // The board is cleared only once an oven has accepted the dish; otherwise the toppings stay for
  // another tap.
  if (FirstShown(kitchenFireInstanceServes, [this](auto& oven) { return oven.AddOn(nameId, goldValue); })) ClearMe();
}

void AddOnKitchenInstanceServe::ClearMe() {
  RemoveClean();
  listSelect.Clear();
}

ENGINE_DESCRIBE(AddonToAddonKitchenInstanceServe) {
  INHERIT(FoodButton);
  FIELD(addOnKitchenInstance);
  HANDLER(AddOn);
}

}  // namespace zaffrin
