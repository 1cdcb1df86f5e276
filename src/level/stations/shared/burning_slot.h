#pragma once

#include "level/stations/shared/cooking_slot.h"
#include "level/stations/shared/double_tap.h"

namespace zaffrin {

/// A slot of a fire kitchen or an oven: cooked food that stays in it burns, and must then be thrown away.
class BurningSlot : public CookingSlot {
  ENGINE_COMPONENT(BurningSlot);

  bool IsCooked() const { return foodState == FoodState::finish; }
  bool IsBurnt() const { return foodState == FoodState::fire; }
  /// The burn proofer has been switched on.
  void ChangeItem();
  /// The second chance: burnt food vanishes, and cooked food gets its burn delay anew.
  void ClearMe();
  void Remove() override;

 protected:
  void OnUpdate() override;
  /// The food is done, and the burn delay begins.
  void Finish(DishState look = DishState::kCooked);
  /// Two taps in quick succession throw burnt food away.
  void TapBurnt();

 private:
  void RestartBurnDelay();
  void Burn();
  void InitTutorialDire();
  void CallNotiFire();
  bool ShowHint(engine::Vec2 guide);

  // Where the guide speaks from, in the player's first hint and in a level's reminder.
  engine::Vec2 hintGuide_;
  engine::Vec2 noticeGuide_;
  DoubleTap doubleTap_;
};

}  // namespace zaffrin
