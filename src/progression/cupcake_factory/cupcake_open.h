#pragma once

#include "engine/engine.h"
#include "map/info/info_popup.h"

namespace zaffrin {

/// The factory's second popup: the levels that still give keys while it is locked, a full store, or a store that has
/// room for only part of a collect.
class CupcakeOpen : public InfoPopup {
  ENGINE_COMPONENT(CupcakeOpen);

  static inline engine::Ref<CupcakeOpen> instance;

  void InitLock(std::vector<int> ab);
  void Full();
  /// Asks whether to fill the store up to its limit, which `_action` then does.
  void ganFull(engine::Action _action);
  /// The confirm of the almost-full page.
  void Collect();

 private:
  void OnBound() override { instance = this; }
  void ShowPage(engine::Node& page);

  engine::Ref<engine::Node> lockobj;
  engine::Ref<engine::Node> full;
  engine::Ref<engine::Node> ganfull;
  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Text> txtFull;
  engine::Ref<engine::Text> txtganFull;
  engine::Action objlas;
};

}  // namespace zaffrin
