#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// A cell that shows one reward and its amount.
class itemBox : public engine::Component {
  ENGINE_COMPONENT(itemBox);

  void Init(const Reward& reward);

 private:
  engine::Ref<engine::Node> objItem;
  engine::Ref<engine::Image> imgItem;
  engine::Ref<engine::Node> objCustomer;
  engine::Ref<engine::Image> iconCustomer;
  engine::Ref<engine::Text> txtCount;
};

}  // namespace zaffrin
