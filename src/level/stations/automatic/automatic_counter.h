#pragma once

#include "level/stations/automatic/self_cooking_kitchen.h"

namespace zaffrin {

using SlotSpaceKitchenAuto = DishPlace;

/// A counter of an automatic kitchen. A plain one serves its portions; one with fire counters in `slotspace` feeds
/// them instead; in limit mode it is the store that the kitchen's tap hands out from.
class SpaceKitchenAuto : public PortionCounter {
  ENGINE_COMPONENT(SpaceKitchenAuto);

  /// `value` is the number of places on offer.
  void Init(SelfCookingKitchen& owner, int value, int index);

  /// A portion for every empty place.
  void AddOn(int value);
  /// A portion for the first empty place; false when there is none.
  bool CheckAddOn(int value) { return AddOn("", kitchen->baseFood, value); }
  /// Turns dish `id` into dish `_nameId`, worth `value` more.
  bool AddOn(const std::string& id, const std::string& _nameId, int value);

  /// The tap on the whole counter, or on one place.
  void ClickMe();
  void ClickMe(int index);
  /// Limit mode: hands one portion to a collecting counter or a fire kitchen.
  void ClickMeNew();
  /// Hands the food to the first fire counter that takes it, from the place with that counter's index.
  void AddOnSpace();
  bool CheckCleanDish() const { return !FirstFull(slots); }

  /// The fire kitchens that it feeds in limit mode, when it has no fire counters.
  std::vector<engine::Ref<KitchenFireControl>> kitchenFireControl;
  int indexBetween = 0;
  /// A double tap throws away a portion that nobody wants.
  bool canTrash = false;

 private:
  void ServeAny(bool isItem) override;
  void Refuse(DishPlace& place) override;
  void Feed();
  bool OfferLoose();

  std::vector<int> spacingGrid;
};

}  // namespace zaffrin
