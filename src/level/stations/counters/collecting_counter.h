#pragma once

#include "level/stations/counters/fire_counter.h"
#include "level/stations/shared/collection.h"

namespace zaffrin {

/// A counter that builds its dishes from a fixed list of ingredients, which may come in any order.
class NewSpaceKitchenFireToOder : public SpaceKitchenFireToOder {
  ENGINE_COMPONENT(NewSpaceKitchenFireToOder);

  using SpaceKitchenFireToOder::AddOn;
  bool AddOn(const std::string& id, int value) override;
  /// A kitchen's food is one more ingredient, whatever it was meant to go onto.
  bool AddOn(const std::string& id, const std::string& _nameId) override;
  /// Gives up the first place's dish to a plate, which receives this counter's base food.
  void AddOnSpaceMuti();

  /// The ingredients, in the order in which dish ids list them.
  std::vector<std::string> listID;
  /// The dishes that it may build; see `IsBuildable`.
  std::vector<std::string> objectRenderList;
  std::vector<engine::Ref<SpaceMultAddOnToCustomer>> spaceMultAddOnToCustomers;

  // The halloween buttons' notes on the dish: its colours, and whether the white base has been coloured.
  std::string nameColorHalloween;
  bool isColor = false;
};

/// A place on a collecting counter.
class NEwSlotSpaceKitchenToOder : public DishPlace {
  ENGINE_COMPONENT(NEwSlotSpaceKitchenToOder);

  /// Adds an ingredient, if the counter may build the dish that results.
  bool Collect(const std::string& id, int vlua);
  void Remove() override;

 private:
  NewSpaceKitchenFireToOder& counter() const { return *node().GetInParents<NewSpaceKitchenFireToOder>(); }

  Collection listCollect;
};

}  // namespace zaffrin
