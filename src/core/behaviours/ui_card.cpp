#include "engine/engine.h"

namespace zaffrin {

/// Logs double taps on its node, as an aid to debugging.
class UICard : public engine::Control {
  ENGINE_COMPONENT(UICard);

  void Press(engine::Vec2) override {
    if (LASTPOINTERDOWNOBJECT.get() == this && engine::RealTime() - pressed_at_ < kDoubleTapSeconds) {
      engine::Log("DoubleClick pressed!");
    }
    LASTPOINTERDOWNOBJECT = this;
    pressed_at_ = engine::RealTime();
  }

 private:
  static constexpr double kDoubleTapSeconds = 0.5;
  static inline engine::Ref<UICard> LASTPOINTERDOWNOBJECT;

  double pressed_at_ = 0;
};

ENGINE_DESCRIBE(UICard) { INHERIT(engine::Control); }

}  // namespace zaffrin
