/*
 * Runs one fire slot through cooking, serving, holding and cleaning. AddFood starts a round,
 * OnCooked chooses what follows by the kitchen's cook type, and ClickMe handles the tap once the
 * kitchen has passed the food on. BurningSlot supplies the shared cycle, and OnUpdate replaces it
 * only while a pot is held. The slot writes the kitchen's `doneFood1`, which tells the base stage
 * from the second food.
 */
#include "level/stations/fire/fire_slot.h"

#include "level/stations/fire/fire_kitchen.h"

namespace zaffrin {

using CookType = KitchenFireControl::CookType;

ENGINE_DESCRIBE(SlotKitchenFire) {
  INHERIT(BurningSlot);
  FIELD(changeClean);
  FIELD(replayCookTimeSliderControl);
}

KitchenFireControl& SlotKitchenFire::kitchen() const { return static_cast<KitchenFireControl&>(*kitchenControl); }

void SlotKitchenFire::Init(CookingKitchen& owner, int _index) {
  BurningSlot::Init(owner, _index);
  countClean = countCleanOri = equipment().DishesPerCleaning(owner.baseKitchen);
  Raise(*changeClean);
  Raise(*replayCookTimeSliderControl);
  replayCookTimeSliderControl->Init();
}

void SlotKitchenFire::AddFood() { AddFood(kitchen().baseFood); }

void SlotKitchenFire::AddFood(const std::string& food) {
  // The stage is read at the moment of loading, so a base gets its own time and anything later the
  // normal one.
  StartCooking(food, kitchen().IsInFirstStage() ? equipment().Kitchen(kitchen().baseKitchen).timeFood1 : timeCookOri);
  foodRender->addOnToKitchenFire = kitchen().tool;
}

void SlotKitchenFire::ReplayCook() {
  AddFood();
  replayCookTimeSliderControl->Init();
}

void SlotKitchenFire::ClickMe() {
  if (IsBurnt()) return TapBurnt();
  if (foodState == FoodState::canclean) return Clean();
  if (IsCooked()) kitchen().cookType == CookType::CanReplayCook ? ReplayCook() : TakeDish();
}

void SlotKitchenFire::Remove() {
  BurningSlot::Remove();
  // Without its base the kitchen must start again at the first stage.
  kitchen().doneFood1 = false;
}

void SlotKitchenFire::OnUpdate() {
  if (foodState != FoodState::canServer) return BurningSlot::OnUpdate();
  if (IsStageOver()) {
    // The pot has to be cooked again, and looks it.
    Finish(DishState::kRaw);
    replayCookTimeSliderControl->ChangeToFinish();
  } else if (!kitchen().isItem) {
    replayCookTimeSliderControl->ChangeAmount(StageProgress());
  }
}

void SlotKitchenFire::OnCooked() {
  const bool holds_pot = kitchen().cookType == CookType::CanReplayCook;
  // An ordinary dish ends here. A held pot and a prepared base skip Finish and go on below.
  if (!holds_pot && !kitchen().IsInFirstStage()) return Finish();

  foodRender->Show(DishState::kCooked);
  timeSlideControl->Out();
  Play(kitchen().endCook);
  if (holds_pot) {
    StartStage(FoodState::canServer, equipment().HoldTime(kitchen().baseKitchen));
    replayCookTimeSliderControl->StartCall();
  } else {
    foodState = FoodState::wait;
    kitchen().doneFood1 = true;
    kitchen().ChangeAnimKitchen(KitchenMood::kIdle);
  }
}

void SlotKitchenFire::TakeDish() {
  // Copied first, because the slot is cleared before the dirty dish needs the id.
  const std::string food = nameId;
  RemoveClean();
  Play(kitchen().clickCook);
  if (kitchen().cookType != CookType::MustClean) return;

  // With a full count of 3, three dishes bring it to 2, 1 and 0, and the third leaves the slot
  // dirty.
  changeClean->show(countCleanOri, --countClean);
  if (countClean > 0) return;
  SetDish(food, DishState::kDirty);
  foodState = FoodState::canclean;
}

void SlotKitchenFire::Clean() {
  // A callback that is already set means cleaning is under way, so further taps do nothing.
  if (foodRender->cleaned) return;
  countClean = countCleanOri;
  changeClean->hide();
  foodRender->cleaned = Guard([this] { RemoveClean(); });
  foodRender->Show(DishState::kCleaning);
}

}  // namespace zaffrin
