/*
 * Handles taps on topping buttons by offering their food to counters and telling React whether one
 * took it. Plain buttons go through Topping and name a whole dish, ingredient buttons give a
 * counter the loose food, and halloween buttons also read and write the colour notes on a
 * collecting counter.
 */
#include "level/stations/counters/topping_button.h"

#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/counters/collecting_counter.h"
#include "level/stations/counters/topping.h"

namespace zaffrin {
namespace {

constexpr std::string_view kWhite = "white";

}  // namespace

ENGINE_DESCRIBE(AddOnToSpace) {
  INHERIT(FoodButton);
  OPTIONAL(idAddOn);
  OPTIONAL(indexBetween);
  OPTIONAL(bonusId);
  OPTIONAL(spaceKitchens);
  OPTIONAL(spaceKitchens1);
  HANDLER(ClickMe);
}

void AddOnToSpace::ClickMe() {
  const Topping topping{baseFood, equipment().Gold(baseFood), idAddOn, indexBetween, bonusId};
  React(spaceKitchens.empty() ? topping.AddTo(spaceKitchens1) : topping.AddTo(spaceKitchens));
}

ENGINE_DESCRIBE(NewAddOnToSpaceKitchenFire) { INHERIT(AddOnToSpace); }

void NewAddOnToSpaceKitchenFire::ClickMe() {
  React(
      FirstShown(spaceKitchens, [this](auto& counter) { return counter.AddOn(baseFood, equipment().Gold(baseFood)); }));
}

ENGINE_DESCRIBE(NewAddOnToSpaceKitchenFireHalloween) {
  INHERIT(AddOnToSpace);
  OPTIONAL(isWhite);
  OPTIONAL(isColor);
  FIELD(color);
}

void NewAddOnToSpaceKitchenFireHalloween::ClickMe() { React(Add()); }

bool NewAddOnToSpaceKitchenFireHalloween::Add() {
  auto* counter = dynamic_cast<NewSpaceKitchenFireToOder*>(At(spaceKitchens, 0));
  if (!counter) return false;
  std::string& colours = counter->nameColorHalloween;
  const auto has = [&](std::string_view word) { return colours.find(word) != std::string::npos; };

  // White needs notes without white, a colour needs a dish not coloured yet, and a decoration
  // needs its own colour in the notes. If the white button notes "white" and a colour button adds
  // "red", the notes read "whitered", so a decoration with "red" is allowed and one with "blue" is
  // not.
  const bool allowed = isWhite ? !has(kWhite) : isColor ? !counter->isColor : has(color);
  if (!allowed || !counter->AddOn(baseFood, equipment().Gold(baseFood))) return false;
  // Auto serving may have sent the dish off already, and its colours with it.
  if (!FirstFull(counter->slots)) return true;
  if (isWhite) {
    colours = color;
  } else if (isColor && has(kWhite)) {
    counter->isColor = true;
    colours += color;
  }
  return true;
}

}  // namespace zaffrin
