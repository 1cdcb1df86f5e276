#pragma once

#include <string>

#include "level/stations/dish/food_render.h"
#include "level/stations/shared/station.h"

namespace zaffrin {

/// A spot with room for one dish: a slot of a kitchen, a place on a counter, a plate.
class DishHolder : public Station {
  ENGINE_COMPONENT(DishHolder);

  FoodState foodState = FoodState::wait;
  /// The dish that lies here; empty for none.
  std::string nameId;
  engine::Ref<FoodRender> foodRender;
  /// What the dish pays when it is served.
  int goldValue = 0;

  /// Shows the badge of the booster that concerns this spot.
  void ShowBoosterMark();
  /// Empties the spot of a dish whose visual somebody else has taken over.
  virtual void Remove();
  /// Empties the spot, and puts the visual back in the pool.
  void RemoveClean();

 protected:
  /// Shows dish `id` in place of whatever lay here.
  void SetDish(const std::string& id, DishState state);
  /// Empties the spot into the trash bin. A hint's throw is held against nobody.
  void ThrowAway(bool byHint = false);

 private:
  engine::Ref<engine::Node> pos_;
  engine::Ref<engine::Node> item;
};

}  // namespace zaffrin
