/*
 * Sends a tap on an ingredient to its kitchens in list order until one accepts, and passes the
 * outcome to React.
 */
#include "level/stations/fire/ingredient_button.h"

#include "level/stations/fire/fire_kitchen.h"

namespace zaffrin {

ENGINE_DESCRIBE(AddOnToKitchenFire) {
  INHERIT(FoodButton);
  FIELD(kitchen);
  HANDLER(ClickMe);
  HANDLER(ClickMe2);
  HANDLER(Clickme3);
}

void AddOnToKitchenFire::ClickMe() {
  React(FirstShown(kitchen, [](KitchenFireControl& fire) { return fire.AddOn(); }));
}

void AddOnToKitchenFire::ClickMe2(int indexFood) {
  React(
      FirstShown(kitchen, [&](KitchenFireControl& fire) { return fire.doneFood1 && fire.AddOnIndexFood(indexFood); }));
}

void AddOnToKitchenFire::Clickme3(int indexFood) {
  // A kitchen that waits to be cleaned, or for its second food, ends the search.
  const auto waits = [](const KitchenFireControl& fire) {
    return fire.slots.front()->foodState == FoodState::canclean || fire.doneFood1;
  };
  // The search also stops at a waiting kitchen, so the result alone doesn't mean that food was
  // added. A kitchen that has just started no longer waits, which the check below uses to tell
  // them apart.
  const KitchenFireControl* last =
      FirstShown(kitchen, [&](KitchenFireControl& fire) { return waits(fire) || fire.AddOnFoodMuti(indexFood); });
  React(last && !waits(*last));
}

}  // namespace zaffrin
