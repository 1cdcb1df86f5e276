#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The buttons above and below a map's road. The table of menu_buttons.cpp says when each is shown, and the shelves
/// that hold them close up and shrink so that all of those fit.
class MapMenu : public engine::Component {
  ENGINE_COMPONENT(MapMenu);

  /// Applies the table. Call it again after changing anything that a row looks at.
  void ShowHideBtnMenu();
  /// By the name of its node; null if this map has none.
  engine::Node* Button(std::string_view name) const { return node().Find(name); }
  bool IsShown(std::string_view name) const;
  /// Where a reward without a counter flies: to the shop that it belongs to.
  engine::Vec2 HomeOf(const Reward& reward) const;

 private:
  void OnStart() override;
  void ShowCaptions();
  void Fit(engine::Node& shelf) const;

  std::vector<engine::Ref<engine::Node>> shelves_;  // each holds a row at either end
  engine::Ref<engine::Node> store_;                 // stands in for a shop whose button is hidden
};

}  // namespace zaffrin
