#include "engine/engine.h"

namespace zaffrin {

/// Lights a string of bulbs one after another, round and round.
class light : public engine::Component {
  ENGINE_COMPONENT(light);

  /// Starts one more chase beside those that run.
  void LightShine1() { StartRoutine(Chase()); }

 private:
  static constexpr double kStepSeconds = 0.1;
  static constexpr float kLitSeconds = 1.1f;
  static constexpr float kFadeSeconds = 0.1f;

  void OnEnable() override {
    for (const auto& bulb : img) {
      bulb->CancelTweens();
      bulb->SetAlpha(0);
    }
    LightShine1();
  }

  engine::Routine Chase() {
    for (size_t i = 0;; i = (i + 1) % img.size()) {
      img[i]->CancelTweens();
      img[i]->SetAlpha(1);
      Animate(*img[i], kFadeSeconds).FadeTo(0).Delay(kLitSeconds);
      co_await engine::Seconds(kStepSeconds);
    }
  }

  std::vector<engine::Ref<engine::Node>> img;
};

ENGINE_DESCRIBE(light) {
  FIELD(img);
  HANDLER(LightShine1);
}

}  // namespace zaffrin
