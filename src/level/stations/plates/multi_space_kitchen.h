#pragma once

#include "level/stations/automatic/self_cooking_kitchen.h"
#include "level/stations/plates/plate.h"

namespace zaffrin {

using SlotKitchenAutoMultiSpace = SlotKitchenAuto;
using SlotSpaceKitchenAUtoMulti = DishPlace;

/// A counter of a multi-space kitchen. Its portions are served, or handed to plates, a fire kitchen or fire counters,
/// and can never be thrown away.
class SpaceKitchenAUtoMulti : public PortionCounter {
  ENGINE_COMPONENT(SpaceKitchenAUtoMulti);

  void Init(SelfCookingKitchen& owner, int index);
  /// Fills up to `count` empty places with portions worth `value`.
  void AddOn(int value, int count);

  // The taps that it may be bound to.
  void ClickMe() { ServeAny(/*isItem=*/false); }
  void AddOnSpaceMuti();
  void AddOnKitchenFire();
  void AddOnSpace();

  Plates spaceMultAddOnToCustomers;
  engine::Ref<KitchenFireControl> kitchenFire;
  /// Written after the food's id to make a portion's dish id.
  std::string idBonus;
};

/// An automatic kitchen whose every cook fills several places on each of its counters.
class KitchenAutoMultiSpace : public SelfCookingKitchen {
  ENGINE_COMPONENT(KitchenAutoMultiSpace);

  void Init();
  /// The tap on the kitchen, for the slot and the counter with this index: it moves a portion to a plate, and cooks
  /// when the first place is empty.
  void AddOnMutiSpace(int index = 0);
  void FinishCook(int index) override;

  void ActiveBoots4();
  bool CheckFoodOnNewSyn(const std::string& gid);

  std::vector<engine::Ref<SpaceKitchenAUtoMulti>> spaceKitchens;
};

}  // namespace zaffrin
