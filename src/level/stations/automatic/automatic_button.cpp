/*
 * Offers a tap to the shown kitchens in turn until one starts its slot 0, then reacts to the
 * outcome.
 */
#include "level/stations/automatic/automatic_button.h"

#include "level/stations/automatic/automatic_kitchen.h"

namespace zaffrin {

ENGINE_DESCRIBE(AddOnToKitchenAuto) {
  INHERIT(FoodButton);
  FIELD(kitchen);
  HANDLER(ClickMe);
}

void AddOnToKitchenAuto::ClickMe() {
  React(FirstShown(kitchen, [](KitchenAutoControl& automatic) { return automatic.AddOn1(0); }));
}

}  // namespace zaffrin
