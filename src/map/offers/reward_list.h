#pragma once

#include "core/rewards/owed.h"
#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// A map's popup that lists rewards and hands them over on Collect. They are owed from the moment that it opens.
class RewardUIControl : public engine::Component {
  ENGINE_COMPONENT(RewardUIControl);

  /// With `isCreaet`, icons fly from the cells when they are collected.
  void Init(Rewards rewards, bool isCreaet);
  /// Also the back key. It does nothing at first, so that a stray tap cannot hide what was won.
  void Collect();

 private:
  engine::Ref<engine::Node> item;
  engine::Ref<engine::Node> par;
  Rewards rewards_;
  Owed owed_;
  bool isCollect = false;
  bool isC = false;
};

}  // namespace zaffrin
