#pragma once

#include "level/stations/shared/collection.h"
#include "level/stations/shared/dish_holder.h"

namespace zaffrin {

/// The topping board, on which any of five toppings are laid before a tap slides the dish into an oven.
class AddOnKitchenInstanceServe : public DishHolder {
  ENGINE_COMPONENT(AddOnKitchenInstanceServe);

  /// The toppings, in the order in which dish ids list them.
  static inline const std::vector<std::string> baseID{"tomatosauceres3food", "pepperonifood", "whitemushroom",
                                                      "olivesfood", "greenpepperfood"};

  void Init() { ClearMe(); }
  /// Lays a topping on the board; false when it lies there already, or is none of the five.
  bool AddOn(const std::string& id, int value);
  void ClickMe();
  void ClearMe();

  std::vector<engine::Ref<KitchenFireInstanceServe>> kitchenFireInstanceServes;

 private:
  engine::Ref<engine::Animator> anim;
  Collection listSelect;
};

/// The button of one topping of the board.
class AddonToAddonKitchenInstanceServe : public FoodButton {
  ENGINE_COMPONENT(AddonToAddonKitchenInstanceServe);

  void AddOn() { React(addOnKitchenInstance->AddOn(baseFood, equipment().Gold(baseFood))); }

  engine::Ref<AddOnKitchenInstanceServe> addOnKitchenInstance;
};

}  // namespace zaffrin
