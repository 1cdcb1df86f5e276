#pragma once

#include "level/stations/shared/burning_slot.h"

namespace zaffrin {

class KitchenFireControl;

/// One slot of a fire kitchen. It runs the cycle of its kitchen's cook type; the kitchen decides where the food goes.
class SlotKitchenFire : public BurningSlot {
  ENGINE_COMPONENT(SlotKitchenFire);

  void Init(CookingKitchen& kitchen, int _index) override;
  /// Starts to cook the kitchen's own food, or `food`.
  void AddFood();
  void AddFood(const std::string& food);
  void ReplayCook();
  /// The slot's own part in a tap: cooked food has been taken, burnt food is tapped, a dirty slot is cleaned.
  void ClickMe();
  void Remove() override;

  /// Which of the kitchen's `secondBaseFood` was chosen last.
  int indexFoodAddOn = 0;

 private:
  void OnUpdate() override;
  void OnCooked() override;
  void TakeDish();
  void Clean();
  KitchenFireControl& kitchen() const;

  engine::Ref<ChangeClean> changeClean;
  engine::Ref<ReplayCookTimeSliderControl> replayCookTimeSliderControl;
  float countClean = 0;
  float countCleanOri = 0;
};

}  // namespace zaffrin
