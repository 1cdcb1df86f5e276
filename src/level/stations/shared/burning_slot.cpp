/*
 * Extends a cooking slot with the time after cooking, in which food waits, burns and is thrown
 * away. `Finish` starts the burn delay, `OnUpdate` watches it, and `Burn` ends it and may schedule
 * a hint or a reminder. Both of these go through `ShowHint`, which checks the slot again, as the
 * food may be gone by then.
 */
#include "level/stations/shared/burning_slot.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "level/stations/widgets/trash_bin.h"

namespace zaffrin {
namespace {

constexpr std::string_view kNoticeCall = "CallNotiFire";
constexpr double kHintSeconds = 0.3;
constexpr double kNoticeSeconds = 7;

constexpr float kSlotSpotScale = 1.5f;
constexpr float kBinSpotScale = 1.8f;
constexpr engine::Vec2 kBinSpotOffset{0, 0.4f};

// A reference into the player's data, so assigning to it marks the hint as seen.
int& HintSeen() { return Player().tutorial.tutorialfire; }

void Resume() {
  TutorialControl::instance->Close();
  engine::SetTimeScale(1);
}

}  // namespace

ENGINE_DESCRIBE(BurningSlot) {
  INHERIT(CookingSlot);
  FIELD(hintGuide_);
  FIELD(noticeGuide_);
}

void BurningSlot::ChangeItem() {
  ShowBoosterMark();
  // Food that is already cooked starts over with a full delay; raw food gets its delay in
  // `Finish`.
  if (IsCooked()) RestartBurnDelay();
}

void BurningSlot::ClearMe() {
  if (IsCooked()) RestartBurnDelay();
  if (IsBurnt()) RemoveClean();
}

void BurningSlot::Remove() {
  CookingSlot::Remove();
  // A first tap on this dish must not count towards throwing away the next one, nor may its
  // reminder appear for a later dish.
  doubleTap_.Disarm();
  CancelCall(kNoticeCall);
}

void BurningSlot::OnUpdate() {
  // The base only acts on cooking food, so burnt food has no clock and waits for taps.
  if (!IsCooked()) return CookingSlot::OnUpdate();
  // While the burn proofer runs, the end of the delay is not even looked at, and the bar stands
  // still.
  if (kitchenControl->isItem) return;
  IsStageOver() ? Burn() : timeSlideControl->ChangeAmount(StageProgress());
}

void BurningSlot::Finish(DishState look) {
  foodRender->Show(look);
  RestartBurnDelay();
  Play(kitchenControl->endCook);
  kitchenControl->ChangeAnimKitchen(KitchenMood::kCooked);
}

void BurningSlot::TapBurnt() { doubleTap_.Tap(DoubleTap::kBurntFood) ? ThrowAway() : foodRender->AskSecondTap(); }

void BurningSlot::RestartBurnDelay() {
  StartStage(FoodState::finish, equipment().Kitchen(kitchenControl->baseKitchen).timeFire);
  timeSlideControl->ChangeToFinish();
}

void BurningSlot::Burn() {
  foodState = FoodState::fire;
  foodRender->Show(DishState::kBurnt);
  SetSteaming(false);
  timeSlideControl->Out();
  Play(kitchenControl->overCook);
  kitchenControl->ChangeAnimKitchen(KitchenMood::kBurnt);

  const TypeLevel2 rule = host().Rule();
  // The rule `all` forbids both burning and throwing away.
  const auto forbids = [rule](TypeLevel2 deed) { return rule == deed || rule == TypeLevel2::all; };
  // The first hint takes the place of the rule check and the reminder below, and is held back
  // where burning is forbidden.
  if (HintSeen() == 0 && !forbids(TypeLevel2::notFire)) return CallAfter(kHintSeconds, [this] { InitTutorialDire(); });

  host().CheckType2(TypeLevel2::notFire, node());
  // The order matters: where throwing away is forbidden, the exchange is not reached and the
  // level's one reminder is not used up.
  if (!forbids(TypeLevel2::notTrash) && !std::exchange(manager().notiFire, true)) {
    CallAfter(
        kNoticeSeconds, [this] { CallNotiFire(); }, kNoticeCall);
  }
}

void BurningSlot::InitTutorialDire() {
  // A hint that could not be shown does not count as seen, so a later burnt dish tries again.
  if (HintSeen() == 0 && ShowHint(hintGuide_)) HintSeen() = 1;
}

void BurningSlot::CallNotiFire() { ShowHint(noticeGuide_); }

bool BurningSlot::ShowHint(engine::Vec2 guide) {
  if (!IsBurnt() || !host().IsPlaying() || !TutorialControl::instance || TutorialControl::IsShowing()) return false;
  TutorialControl::instance->Init({
      .action = Guard([this] {
        Resume();
        // The food may have changed while the hint was open, so its state is checked once more.
        if (IsBurnt()) ThrowAway(/*byHint=*/true);
      }),
      .outside = Resume,
      .txt = CustomLocalization::Get("tut_not_fire"),
      .spot = Spotlight::On(node(), kSlotSpotScale),
      .spot1 = Spotlight::At(manager().trash->WorldPosition() + kBinSpotOffset, kBinSpotScale),
      .posChar = guide,
      .keepClear = host().Orders(),
      .isFull = TapMode::kDoubleTap,
      .isHand = true,
  });
  return true;
}

}  // namespace zaffrin
