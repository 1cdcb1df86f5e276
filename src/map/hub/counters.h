#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The coins and gems in a map's top bar. They follow the save, float each rise and tell analytics of each change.
class MapCounters : public engine::Component {
  ENGINE_COMPONENT(MapCounters);

  void Refresh();
  /// The counter that shows a reward kind; null for a kind that has none.
  engine::Node* CounterOf(int kind) const;
  /// Makes a counter's picture jump, as when something lands on it.
  void Bump(int kind) const;

 private:
  void OnUpdate() override { Refresh(); }

  engine::Ref<engine::Text> txtGold;
  engine::Ref<engine::Text> txtSpoon;
  engine::Ref<engine::Node> coinIcon_;
  engine::Ref<engine::Node> gemIcon_;
  engine::Ref<engine::Node> lives_;
  std::optional<int> coins_;  // as shown
  std::optional<int> gems_;
};

}  // namespace zaffrin
