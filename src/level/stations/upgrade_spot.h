#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

/// Marks where the upgrade scene puts a tile, and names its items by id. The tile's own item is its kitchen, else its
/// space, else its food; the others follow that one's level. Tiles are numbered in the order of the restaurant's file.
class UpgradeSpot : public engine::Component {
  ENGINE_COMPONENT(UpgradeSpot);

  std::string baseKitchen;
  std::string baseSpace;
  std::string baseSpace2;
  std::string baseFood;
  std::string baseFood2;
};

}  // namespace zaffrin
