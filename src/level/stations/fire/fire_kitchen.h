#pragma once

#include "level/stations/fire/fire_slot.h"

namespace zaffrin {

class SpaceKitchenFireToOder;
class SpaceMultAddOnToCustomer;

/// A kitchen that the player loads and unloads: food cooks in its slots, goes to a counter or a plate at a tap, and
/// burns when it is left.
class KitchenFireControl : public CookingKitchen {
  ENGINE_COMPONENT(KitchenFireControl);

  enum class CookType {
    None,
    MustClean,      ///< Needs cleaning after a number of dishes.
    CanReplayCook,  ///< Holds a cooked pot for a while, which fills any number of dishes.
    CookSecond,     ///< Prepares a base first, and then cooks a chosen second food on it.
  };

  void Init();

  // Each starts cooking, and tells whether a slot started.
  bool AddOn();
  bool AddOnAll();
  /// Second food `index`, on the prepared base.
  bool AddOnIndexFood(int index);
  /// Food choice `index` of a must-clean kitchen.
  bool AddOnFoodMuti(int index);

  /// The tap on slot `index`.
  void ClickMe(int index);
  /// One tap for the whole kitchen: it unloads what is done and loads what is empty.
  void AddOnFood();
  /// Gives the dish of slot `index` to the plates.
  void AddOnSpaceMuti(int index);

  void ActiveBoot1();
  void ActiveBoot2();
  void ActiveBoot4();
  bool CheckFoodOnNewSyn(const std::string& gid);
  void ClearMe();

  bool IsInFirstStage() const { return cookType == CookType::CookSecond && !doneFood1; }

  std::string baseFood;
  /// The second foods or food choices.
  std::vector<std::string> secondBaseFood;
  std::vector<engine::Ref<SlotKitchenFire>> slots;
  /// The counters that it fills, in order of preference. With food choices, three for each choice.
  std::vector<engine::Ref<SpaceKitchenFireToOder>> spaceKitchens;
  /// The plates that it fills instead.
  std::vector<engine::Ref<SpaceMultAddOnToCustomer>> spaceMultAddOnToCustomer;
  /// A button that leaves its place while the food is poured.
  engine::Ref<engine::Node> tool;
  CookType cookType = CookType::None;
  /// All slots act together.
  bool isAll = false;
  /// A cooked dish fills every counter at once.
  bool AddOnAllSpace = false;
  /// A tap on an empty slot starts cooking.
  bool isCanAddOn = false;
  /// A second-food kitchen's base is prepared.
  bool doneFood1 = false;

 private:
  SlotKitchenFire* FreeSlot() const;
  void ClickReplay(SlotKitchenFire& tapped);
  void ClickTogether(SlotKitchenFire& tapped);
  void ClickEverySlot();

  // Each tells whether the food was taken.
  bool Offer(SpaceKitchenFireToOder& counter, const std::string& food);
  /// Offers food choice `choice` to its group of counters: to each, or until one takes it.
  bool OfferToGroup(int choice, bool toAll);
  bool HasFoodChoices() const { return cookType == CookType::MustClean && !secondBaseFood.empty(); }
  bool GiveToPlates(bool toAll);
  bool FillCounters();
  /// What a slot passes on: with a second food both, otherwise the kitchen's own.
  const std::string& FoodOf(const SlotKitchenFire& slot) const;
};

inline std::vector<std::string_view> EnumNames(KitchenFireControl::CookType) {
  return {"None", "MustClean", "CanReplayCook", "CookSecond"};
}

}  // namespace zaffrin
