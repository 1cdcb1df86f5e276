#pragma once

#include <vector>

#include "core/tables/gameplay_enums.h"
#include "engine/engine.h"

namespace zaffrin {

/// The cook bar of a slot. It fills once while the food cooks and again until it burns, and warns near the end.
class TimerSlideControl : public engine::Component {
  ENGINE_COMPONENT(TimerSlideControl);

  void Init() { Restart("idle0"); }
  void StartCall() { Restart("idle1"); }
  virtual void ChangeAmount(float value);
  void ChangeToFinish();
  /// The end of the clip "change".
  void ChangeImageFinish();
  void Out();

  TimerState timerState = TimerState::start;

 protected:
  /// The pictures of `bgSpr` and `slideSpr`.
  enum Face { kCooking, kCooked, kAboutToBurn };

  void SetFill(float fill);
  void Warn(Face face);

 private:
  void Restart(std::string_view clip);
  void ShowFace(Face face);

  engine::Ref<engine::Image> slide;
  engine::Ref<engine::Image> bg;
  std::vector<engine::Sprite> slideSpr;
  std::vector<engine::Sprite> bgSpr;
  engine::Ref<engine::Animator> anim;
};

/// The bar of a replay kitchen, which runs down while the pot can fill dishes.
class ReplayCookTimeSliderControl : public TimerSlideControl {
  ENGINE_COMPONENT(ReplayCookTimeSliderControl);

  void ChangeAmount(float value) override;
};

/// The bar of a must-clean kitchen, which fills with each dish until the kitchen needs cleaning.
class ChangeClean : public engine::Component {
  ENGINE_COMPONENT(ChangeClean);

  /// `intSlide` of `intSlidemax` dishes are left.
  void show(float intSlidemax, float intSlide);
  void hide() { SetActive(false); }

 private:
  engine::Ref<engine::Image> imgSlide;
};

}  // namespace zaffrin
