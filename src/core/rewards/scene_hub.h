#pragma once

#include <string_view>

#include "core/rewards/reward.h"

namespace zaffrin {

/// What rewards need of the scene's controller: the map hub above all, but any scene that shows counters may be one.
/// It sets `current` to itself when it is created. With none, rewards only change the save.
class SceneHub {
 public:
  static inline engine::Ref<SceneHub> current;

  /// The save has just gained this reward: redraw its counter, the hearts or the customer's card.
  virtual void ShowCredit(const Reward& reward) = 0;
  /// The save has just paid this price: redraw its counter.
  virtual void ShowSpend(const Reward& /*price*/) {}
  /// The world position of the counter, button or card where this reward lives.
  virtual engine::Vec2 FlyTarget(const Reward& reward) = 0;
  /// While the customer shop is open, moves a customer's card to its top and answers true.
  virtual bool RaiseCustomerCard(int /*customer*/) { return false; }
  /// The reward box of this name has closed: "daily_mission" and "mother_day" reopen their popups.
  virtual void AfterRewardBox(std::string_view /*nameBox*/) {}
  /// An offer's terms have changed (the double-gem day has been used): redraw the buttons that tell them.
  virtual void ShowOffersChanged() {}

 protected:
  ~SceneHub() = default;
};

}  // namespace zaffrin
