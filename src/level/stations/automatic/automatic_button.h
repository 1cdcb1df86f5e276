#pragma once

#include "level/stations/shared/station.h"

namespace zaffrin {

/// An ingredient button of automatic kitchens: a tap starts the first kitchen whose first slot is idle.
class AddOnToKitchenAuto : public FoodButton {
  ENGINE_COMPONENT(AddOnToKitchenAuto);

  void ClickMe();

  std::vector<engine::Ref<KitchenAutoControl>> kitchen;
};

}  // namespace zaffrin
