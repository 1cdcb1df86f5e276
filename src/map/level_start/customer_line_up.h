#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The customers who will walk into the level. Showing them also fits the saved choice to the size of the line-up:
/// free places go to owned customers, and those beyond it are left out. An ad adds a place.
class CustomerLineUp : public engine::Component {
  ENGINE_COMPONENT(CustomerLineUp);

  static constexpr int kSlots = 6;

  /// The last slot is offered for an ad while the line-up has fewer than `places`.
  void Show(bool lastSlot, int places);
  void UnlockNewSlot();

 private:
  void Fill();

  std::vector<engine::Ref<engine::Node>> slots_;
  std::vector<engine::Ref<engine::Image>> avaCustomer;
  std::vector<engine::Ref<engine::Image>> KhungCustomer;
  engine::Ref<engine::Node> btnUnlockNewCustomer;
};

}  // namespace zaffrin
