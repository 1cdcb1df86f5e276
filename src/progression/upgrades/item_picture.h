#pragma once

#include "engine/engine.h"

namespace zaffrin {

class KitchenManager;

/// Shows an upgradable at any of its looks, fitted into this node: its station, or its dish if it has none.
class ItemPicture : public engine::Component {
  ENGINE_COMPONENT(ItemPicture);

  /// False for what stands on the worktop only as a dish or a plate, such as a drink.
  static bool HasStation(const KitchenManager& kitchen, const std::string& id);

  void Show(const KitchenManager& kitchen, const std::string& id, int level);

 private:
  engine::Ref<engine::Node> stack_;  // its first child is the template of further layers
  float maxScale_ = 1;
};

}  // namespace zaffrin
