#pragma once

#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/automatic/mover.h"

namespace zaffrin {

/// A kitchen that cooks one food by itself, and cooks again whenever a portion is taken. In limit mode it cooks a batch
/// only at a tap, and further taps hand the batch out.
class KitchenAutoControl : public SelfCookingKitchen {
  ENGINE_COMPONENT(KitchenAutoControl);

  void Init();
  /// The tap on the kitchen.
  void AddOn();
  bool AddOn1(int index) override { return !isLimit && StartSlot(index); }
  void FinishCook(int index) override;

  void ActiveBoots4();
  bool CheckFoodOnNewSyn(const std::string& gid);

  std::vector<engine::Ref<SpaceKitchenAuto>> spaceKitchens;
  bool isLimit = false;
  /// A portion goes to the first counter with room, instead of to its slot's own.
  bool AddOnPriority = false;

 private:
  bool StartSlot(int index);

  engine::Ref<engine::Animator> animKitchenLimit;
  engine::Ref<MoveObject> moveObject;
  /// How far apart the slots and counters stand, by their number.
  std::vector<int> spacingGrid;
};

}  // namespace zaffrin
