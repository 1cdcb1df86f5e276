/*
 * Drives the bars for cooking, replay and cleaning. The cook bar runs on timerState: Restart
 * begins it, ChangeToFinish freezes the fill while the clip "change" plays, ChangeImageFinish
 * starts the second fill, and Warn marks the last stretch. While the state is outS, SetFill
 * ignores new amounts.
 */
#include "level/stations/widgets/cook_bars.h"

namespace zaffrin {
namespace {

constexpr float kWarningFill = 0.8f;

}  // namespace

ENGINE_DESCRIBE(TimerSlideControl) {
  FIELD(slide);
  FIELD(bg);
  OPTIONAL(slideSpr);
  FIELD(bgSpr);
  FIELD(anim);
  HANDLER(ChangeImageFinish);
}

void TimerSlideControl::ChangeAmount(float value) {
  SetFill(value);
  // Warn moves the state on to endfinish, so the clip starts once and not at each later amount.
  if (value > kWarningFill && timerState == TimerState::finish) Warn(kAboutToBurn);
}

void TimerSlideControl::ChangeToFinish() {
  timerState = TimerState::outS;
  anim->Play("change");
}

void TimerSlideControl::ChangeImageFinish() {
  timerState = TimerState::finish;
  slide->SetFill(0);
  ShowFace(kCooked);
}

void TimerSlideControl::Out() {
  timerState = TimerState::outS;
  // A bar that has left already must not come back just to leave again.
  if (anim->Current() != "out" && anim->Current() != "idle0") anim->Play("out");
}

void TimerSlideControl::SetFill(float fill) {
  if (timerState != TimerState::outS) slide->SetFill(fill);
}

void TimerSlideControl::Warn(Face face) {
  timerState = TimerState::endfinish;
  ShowFace(face);
  anim->Play("run");
}

void TimerSlideControl::Restart(std::string_view clip) {
  timerState = TimerState::start;
  slide->SetFill(0);
  ShowFace(kCooking);
  anim->Play(clip);
}

void TimerSlideControl::ShowFace(Face face) {
  // A face without a picture keeps the old one, as with an empty slideSpr.
  if (face < std::ssize(slideSpr)) slide->SetSprite(slideSpr[face]);
  if (face < std::ssize(bgSpr)) bg->SetSprite(bgSpr[face]);
}

ENGINE_DESCRIBE(ReplayCookTimeSliderControl) { INHERIT(TimerSlideControl); }

void ReplayCookTimeSliderControl::ChangeAmount(float value) {
  SetFill(1 - value);
  if (value <= 0) Warn(kCooked);
}

ENGINE_DESCRIBE(ChangeClean) { FIELD(imgSlide); }

void ChangeClean::show(float intSlidemax, float intSlide) {
  SetActive(true);
  // With 4 at most and 1 left, the fill is (4 - 1) / 4 = 0.75. A maximum of 0 gives a full bar
  // instead of a division by zero.
  imgSlide->SetFill(intSlidemax > 0 ? (intSlidemax - intSlide) / intSlidemax : 1);
}

}  // namespace zaffrin
