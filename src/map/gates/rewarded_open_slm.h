#pragma once

#include "core/rewards/owed.h"
#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The celebration of a new restaurant. It gives three of a random item at once, and gems and unlimited hearts when
/// the player collects them.
class RewardedOpenSLM : public engine::Component {
  ENGINE_COMPONENT(RewardedOpenSLM);

  static inline engine::Ref<RewardedOpenSLM> instance;

  /// `av` runs when the reward is collected.
  void Init(const engine::Sprite& restaurant, engine::Action av);
  void GeatJob();

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Image> img;
  engine::Ref<engine::Image> restaurant_;

  Reward item_;
  Owed owed_;
  engine::Action ac_tionl;
};

}  // namespace zaffrin
