#pragma once

#include "level/stations/shared/serving_counter.h"

namespace zaffrin {

using SlotSpaceKitchenFireToOder = DishPlace;

/// A counter on which dishes are built and wait to be served: fire kitchens put their food on it, buttons add toppings,
/// and it may pass its own food on to other counters.
class SpaceKitchenFireToOder : public ServingCounter {
  ENGINE_COMPONENT(SpaceKitchenFireToOder);

  void Init() override;

  /// A kitchen's food goes onto dish `id`, or with an empty id onto an empty place. Whatever was cooked, the dish
  /// starts with this counter's base food, and gains that food's gold.
  virtual bool AddOn(const std::string& id, const std::string& _nameId);
  /// The same for up to `count` places at once.
  bool Fill(const std::string& id, const std::string& _nameId, int count);
  /// Turns dish `id` into dish `_nameId`, worth `value` more.
  bool AddOn(const std::string& id, const std::string& _nameId, int value) { return Place(id, _nameId, value); }
  /// A loose ingredient, which only a collecting counter takes.
  virtual bool AddOn(const std::string& /*id*/, int /*value*/) { return false; }
  /// Passes this counter's food on: onto dish `idAddOn` of each counter of `slotspace`, while it has any left.
  void AddOnSpace();

  std::string baseFood;
  std::vector<engine::Ref<SpaceKitchenFireToOder>> slotspace;
  std::vector<std::string> idAddOn;

 private:
  std::string DishFromKitchen(const std::string& id, const std::string& _nameId) const;
  const KitchenFireControl* Kitchen() const;

  /// Outside event levels, the look follows the base food's level.
  bool ChangeImageFollowBaseFood = false;
};

}  // namespace zaffrin
