#pragma once

#include "level/stations/shared/cooking_slot.h"
#include "level/stations/shared/dish_place.h"

namespace zaffrin {

class SlotKitchenAuto;

/// What automatic and multi-space kitchens share: slots that cook one food without being loaded, and counters of their
/// own on which the portions wait. Nothing burns here.
class SelfCookingKitchen : public CookingKitchen {
  ENGINE_COMPONENT(SelfCookingKitchen);

  /// Starts slot `index` if it is idle, and tells whether it did.
  virtual bool AddOn1(int index);
  /// Slot `index` has finished: its portions go onto the counters.
  virtual void FinishCook(int index) = 0;

  std::string baseFood;
  std::vector<engine::Ref<SlotKitchenAuto>> slots;
  /// Every slot starts by itself when the level begins.
  bool isAuto = true;

 protected:
  /// The start rules, and the first cook. False when the kitchen stays shut.
  bool StartKitchen();
};

/// A cooking slot of an automatic or multi-space kitchen.
class SlotKitchenAuto : public CookingSlot {
  ENGINE_COMPONENT(SlotKitchenAuto);

  void AddFood();

  /// Where the mover stands to work here.
  engine::Ref<engine::Node> PosMove;

 private:
  void OnCooked() override;
  SelfCookingKitchen& kitchen() const { return static_cast<SelfCookingKitchen&>(*kitchenControl); }

  engine::Ref<engine::Node> cookIdle;
};

/// What the counters of those kitchens share. Taking a portion restarts the cooking slot with the counter's index.
class PortionCounter : public StationPart {
  ENGINE_COMPONENT(PortionCounter);

  /// Serves every portion that a customer is waiting for.
  void CheckInstaCookStart();
  bool CheckFoodOnNewSyn(const std::string& gid);

  Places slots;
  /// The food that it hands on.
  std::string baseFood;
  /// The fire counters that it feeds, and the dishes there that its food goes onto.
  std::vector<engine::Ref<SpaceKitchenFireToOder>> slotspace;
  std::vector<std::string> idAddOn;
  /// Taking a portion does not restart the cooking.
  bool autoAddon = false;
  int indexSlot = 0;

 protected:
  void Start(SelfCookingKitchen& owner, int index);
  /// Puts dish `id` on a place, from where auto serving may take it at once.
  void Put(DishPlace& place, const std::string& id, int value);
  /// Serves the first portion that a customer takes. After a tap, those passed over are refused.
  virtual void ServeAny(bool isItem);
  bool Serve(DishPlace& place, bool isItem);
  virtual void Refuse(DishPlace& place) { place.WrongTap(); }
  void Restock();
  /// Offers the food to a fire counter, for the first dish of `idAddOn`.
  bool Top(SpaceKitchenFireToOder& counter);
  /// Answers a tap that hands food on. `source` gives up its portion; it is null when nobody took one.
  void HandedOn(DishPlace* source);

  engine::Ref<SelfCookingKitchen> kitchen;

 private:
  engine::Ref<engine::Animator> animItem;
  engine::SoundClip sound_;
};

}  // namespace zaffrin
