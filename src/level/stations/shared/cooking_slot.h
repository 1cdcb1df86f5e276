#pragma once

#include "level/stations/shared/cooking_kitchen.h"
#include "level/stations/shared/dish_holder.h"
#include "level/stations/widgets/cook_bars.h"

namespace zaffrin {

/// A slot of any kitchen: it cooks a dish for a set time under a cook bar, or at once with the instant-cook booster.
class CookingSlot : public DishHolder {
  ENGINE_COMPONENT(CookingSlot);

  virtual void Init(CookingKitchen& kitchen, int _index);
  bool IsIdle() const { return foodState == FoodState::wait; }
  /// Game time left in the present stage: until the food is cooked, its hold ends or it burns.
  double SecondsLeft() const { return stageEnd_ - engine::GameTime(); }
  void Remove() override;

  int index = 0;

 protected:
  void OnUpdate() override;
  virtual void OnCooked() = 0;

  void StartCooking(const std::string& id, float seconds);
  /// Enters a state that lasts for a time.
  void StartStage(FoodState state, float seconds);
  bool IsStageOver() const;
  float StageProgress() const { return 1 - SecondsLeft() / stageSeconds_; }
  void Play(const engine::SoundClip& clip);
  /// Lifts a bar above all stations, so that no neighbour covers it.
  void Raise(engine::Component& bar) { bar.node().SetParent(*manager().effects, /*keep_world=*/true); }
  void SetSteaming(bool steaming);

  engine::Ref<CookingKitchen> kitchenControl;
  engine::Ref<TimerSlideControl> timeSlideControl;
  float timeCookOri = 0;

 private:
  engine::Ref<engine::Sound> audioSource;
  engine::Ref<engine::Node> steam_;

  double stageEnd_ = 0;
  float stageSeconds_ = 1;
};

}  // namespace zaffrin
