/*
 * Runs a dish through a timed cooking stage. `StartCooking` sets the dish and the stage's end,
 * `OnUpdate` compares that end with game time, and `OnCooked` lets the derived slot decide what
 * follows. `Init` must come first, since it sets the kitchen that the other steps use.
 */
#include "level/stations/shared/cooking_slot.h"

namespace zaffrin {

ENGINE_DESCRIBE(CookingSlot) {
  INHERIT(DishHolder);
  FIELD(timeSlideControl);
  FIELD(audioSource);
  OPTIONAL(steam_);
}

void CookingSlot::Init(CookingKitchen& kitchen, int _index) {
  kitchenControl = &kitchen;
  index = _index;
  timeCookOri = equipment().CookTime(kitchen.baseKitchen);
  Raise(*timeSlideControl);
  timeSlideControl->Init();
}

void CookingSlot::Remove() {
  DishHolder::Remove();
  SetSteaming(false);
  timeSlideControl->Out();
  kitchenControl->ChangeAnimKitchen(KitchenMood::kIdle);
}

void CookingSlot::OnUpdate() {
  if (foodState != FoodState::cook) return;
  if (IsStageOver()) {
    OnCooked();
  } else if (IsBoosterOn(Booster::kInstantCook)) {
    // Moving the end to now lets the next update finish the dish by the normal path, and keeps the
    // effect from being shown twice.
    stageEnd_ = engine::GameTime();
    manager().ShowInstantCook(node());
  } else {
    timeSlideControl->ChangeAmount(StageProgress());
  }
}

void CookingSlot::StartCooking(const std::string& id, float seconds) {
  SetDish(id, DishState::kRaw);
  StartStage(FoodState::cook, seconds);
  SetSteaming(true);
  Play(kitchenControl->startCook);
  timeSlideControl->StartCall();
  kitchenControl->ChangeAnimKitchen(KitchenMood::kCooking);
}

void CookingSlot::StartStage(FoodState state, float seconds) {
  foodState = state;
  // Kept as the divisor for `StageProgress`: with 4 of 10 seconds left, the progress is 1 - 4 / 10
  // = 0.6.
  stageSeconds_ = seconds;
  stageEnd_ = engine::GameTime() + seconds;
}

// The clock is a sum of steps, so it may fall a hair short of a time that it has really reached.
bool CookingSlot::IsStageOver() const { return SecondsLeft() < engine::kStepSeconds / 100; }

// A missing clip still stops the sound of the stage before.
void CookingSlot::Play(const engine::SoundClip& clip) { clip ? audioSource->Play(clip) : audioSource->Stop(); }

void CookingSlot::SetSteaming(bool steaming) {
  if (steam_) steam_->SetActive(steaming);
}

}  // namespace zaffrin
