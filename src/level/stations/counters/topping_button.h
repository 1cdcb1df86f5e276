#pragma once

#include "level/stations/shared/station.h"

namespace zaffrin {

class SpaceKitchenAuto;

/// A topping button: a tap adds its food to the first dish that may have it, or lays a base on an empty place.
class AddOnToSpace : public FoodButton {
  ENGINE_COMPONENT(AddOnToSpace);

  virtual void ClickMe();

  /// The dishes that it may go onto, tried from the last. An empty entry is an empty place.
  std::vector<std::string> idAddOn;
  // Where the topping stands in the new dish's id; see `WithTopping`.
  int indexBetween = 0;
  std::string bonusId;
  std::vector<engine::Ref<SpaceKitchenFireToOder>> spaceKitchens;
  /// The automatic kitchens' counters that it tops when it has no fire counters.
  std::vector<engine::Ref<SpaceKitchenAuto>> spaceKitchens1;
};

/// The button of one ingredient of collecting counters.
class NewAddOnToSpaceKitchenFire : public AddOnToSpace {
  ENGINE_COMPONENT(NewAddOnToSpaceKitchenFire);

  void ClickMe() override;
};

/// An ingredient button with the halloween rule: the white base first, then at most one colour, then decorations that
/// suit a colour on the dish. It works on its first counter alone.
class NewAddOnToSpaceKitchenFireHalloween : public AddOnToSpace {
  ENGINE_COMPONENT(NewAddOnToSpaceKitchenFireHalloween);

  void ClickMe() override;

  bool isWhite = false;
  bool isColor = false;
  /// The colour that it brings, or that a decoration needs.
  std::string color;

 private:
  bool Add();
};

}  // namespace zaffrin
