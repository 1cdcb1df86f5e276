#pragma once

#include <string>

#include "engine/engine.h"
#include "services/analytics/event_record.h"

namespace zaffrin {

/// Three of an item for gems, and how analytics are to hear of it.
struct ItemDeal {
  int slot = 0;
  std::string itemPlacement;
  Analytics::Text level;
  std::string gemPlacement;
  engine::Action closed;  ///< Runs as the dialog closes, bought or not.
};

/// The dialog that sells three of a booster or of candy for gems, on a map or in a level.
class buyItemControl : public engine::Component {
  ENGINE_COMPONENT(buyItemControl);

  /// The current scene's, hidden or not.
  static inline engine::Ref<buyItemControl> instance;

  /// Opens the dialog.
  void Init(ItemDeal deal);
  /// With too few gems the top-up opens over the dialog.
  void Buy();
  void Close();

 private:
  void OnBound() override { instance = this; }
  void OnUpdate() override;

  engine::Ref<engine::Text> txtNameItem;
  engine::Ref<engine::Text> txtDetail;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtSpoon;
  engine::Ref<engine::Image> imgItem;
  ItemDeal deal_;
};

}  // namespace zaffrin
