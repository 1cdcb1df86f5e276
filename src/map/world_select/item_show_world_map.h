#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The first world is open, and each other once the world before it has given all its keys.
bool IsWorldOpen(int world);

/// A world's card: its keys, and how many of its gift gates show each medal.
class ItemShowWorldMap : public engine::Component {
  ENGINE_COMPONENT(ItemShowWorldMap);

 private:
  void OnEnable() override;

  int index = 0;
  engine::Ref<engine::Text> txtCity_;
  engine::Ref<engine::Image> imgMap;
  engine::Ref<engine::Image> slider;
  engine::Ref<engine::Text> txtCount;
  std::vector<engine::Ref<engine::Text>> txtMedals_;  // bronze, silver, gold
  engine::Ref<engine::Node> objLock;
  engine::Ref<engine::Node> objNoLock;
  engine::Ref<engine::Node> here_;
};

}  // namespace zaffrin
