#pragma once

#include "level/stations/shared/station.h"

namespace zaffrin {

/// An ingredient button: a tap puts its food into the first of its fire kitchens that has room.
class AddOnToKitchenFire : public FoodButton {
  ENGINE_COMPONENT(AddOnToKitchenFire);

  void ClickMe();
  /// Second food `indexFood`, for a kitchen whose base is prepared.
  void ClickMe2(int indexFood);
  /// Food choice `indexFood`, for a must-clean kitchen.
  void Clickme3(int indexFood);

  std::vector<engine::Ref<KitchenFireControl>> kitchen;
};

}  // namespace zaffrin
