#pragma once

#include "level/stations/shared/burning_slot.h"

namespace zaffrin {

/// One slot of an oven.
class SlotKitchenFireInstanceServe : public BurningSlot {
  ENGINE_COMPONENT(SlotKitchenFireInstanceServe);

  void AddFood(const std::string& nameid, int value);
  /// Takes the cooked dish out, for a customer (`isEat`) or a counter. On a burnt dish it is a tap of the double tap.
  void ClickMe(bool isEat);
  /// Serves a cooked dish when auto serving is on and a customer wants it.
  void AutoServe();

 private:
  void OnUpdate() override;
  void OnCooked() override;

  /// Where the dish lies while it cooks, once it is cooked and once it is burnt.
  std::vector<engine::Vec2> posFood;
};

/// An instant-serve oven. It bakes the dishes of the topping board, and a tap sends a baked one straight to a customer,
/// or else to a warming counter.
class KitchenFireInstanceServe : public CookingKitchen {
  ENGINE_COMPONENT(KitchenFireInstanceServe);

  void Init() { StartSlots(slots); }
  /// Starts to bake a dish in the first empty slot; false when there is none.
  bool AddOn(const std::string& nameid, int value);
  void ClickMe(int index, bool isItem = false);

  void ActiveBoot1();
  void ActiveBoot2();
  void ActiveBoot4();
  bool CheckFoodOnNewSyn(const std::string& gid);
  void ClearMe();

  std::vector<engine::Ref<SlotKitchenFireInstanceServe>> slots;
  std::vector<engine::Ref<SpaceKitchenInstanceServe>> spaceKitchens;
};

}  // namespace zaffrin
