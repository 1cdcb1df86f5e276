#pragma once

#include "level/stations/shared/collection.h"
#include "level/stations/shared/dish_place.h"

namespace zaffrin {

/// A multi-topping plate. It collects ingredients from a fixed list, each once, and a tap serves it whole.
class SpaceMultAddOnToCustomer : public DishPlace {
  ENGINE_COMPONENT(SpaceMultAddOnToCustomer);

  void Init();
  /// Adds an ingredient, if the plate may build the dish that results.
  bool CanAddOn(const std::string& id, int value);
  bool CheckCanAddOn(const std::string& id) const;
  /// Adds a food at its own worth.
  bool Take(const std::string& food) { return CanAddOn(food, equipment().Gold(food)); }
  void ClickMe();
  bool CheckFoodOnNewSyn(const std::string& gid);
  void Remove() override;

  std::string baseSpace;
  /// The upgrade level of the space from which this plate is there.
  int indexSpace = 0;
  /// The ingredients, in the order in which dish ids list them.
  std::vector<std::string> baseID;
  /// The dishes that it may build; see `IsBuildable`.
  std::vector<std::string> objRenderList;

 private:
  engine::Ref<engine::Animator> anim;
  Collection listSelect;
};

using Plates = std::vector<engine::Ref<SpaceMultAddOnToCustomer>>;

/// Gives a food to the first plate that takes it; false when none does.
inline bool OfferToPlates(const Plates& plates, const std::string& food) {
  return FirstShown(plates, [&](SpaceMultAddOnToCustomer& plate) { return plate.Take(food); });
}

/// The button of one ingredient of plates.
class AddOnToSpaceMultiToCustomer : public FoodButton {
  ENGINE_COMPONENT(AddOnToSpaceMultiToCustomer);

  /// In a world's level its highlight sounds the upgrade sound in place of the new-food fanfare.
  void Init() { FoodButton::Init(KitchenManager::Fanfare::kUpgrade); }
  void AddOn() { React(OfferToPlates(spaceMultAddOnToCustomers, baseFood)); }

  Plates spaceMultAddOnToCustomers;
};

}  // namespace zaffrin
