#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The free gift on a first visit to each later world, which an ad doubles. Closing it gives it up.
class WelcomeRome : public engine::Component {
  ENGINE_COMPONENT(WelcomeRome);

  struct Gift {
    ENGINE_RECORD(Gift);
    engine::Sprite card;
    Rewards rewards;
  };

  /// A step of the map's entry choice: true when it has opened the gift.
  static bool CheckShowWelcomeNewWorld();

  void Claim(int index);
  void ClaimX2();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  const Gift& WorldsGift() const;

  static inline engine::Ref<WelcomeRome> instance;

  std::vector<Gift> gift_;  // from the second world on
  engine::Ref<engine::Image> imgBG;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Node> btnX;
  engine::Ref<engine::Node> cell_;
  engine::Ref<engine::Node> cells_;
  bool claimed_ = false;
};

}  // namespace zaffrin
