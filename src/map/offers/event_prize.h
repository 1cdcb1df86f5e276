#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The popup with the final reward of the love or the halloween event: its customer and four kinds of item. The reward
/// counts as taken only once it is collected, so a player who leaves first is offered it again.
class EventPrize : public engine::Component {
  ENGINE_COMPONENT(EventPrize);

  /// Opens the popup if the event's last level is won and its reward is still there.
  bool OpenIfDue();
  /// Also the back key.
  void Collect();

 private:
  void OnCreate() override;

  std::string event_;  // "love_event" or "halloween"
  int customer_ = 0;
  Rewards items_;
  engine::Ref<engine::Node> cell_;
  engine::Ref<engine::Node> cells_;
};

}  // namespace zaffrin
