#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

class CountKeySLM;
class ItemSelectLevel;
struct DataBaseWorldMap;

/// What stands on a world's road.
struct ListItemSelectLevel {
  std::vector<engine::Ref<ItemSelectLevel>> listItemSelecetlevel;  ///< By level.
  std::vector<engine::Ref<CountKeySLM>> listCountKeySLM;           ///< By stage.
};

/// Spreads a world's gates and levels along a road, which is a text file of "x y" lines counted from the top left of
/// this node. The first gate stands at its start. Each kind of stop has its room, and all are stretched alike to fit.
class MapRoad : public engine::Component {
  ENGINE_COMPONENT(MapRoad);

  /// The gates are shown, and the levels left hidden.
  ListItemSelectLevel Lay(const DataBaseWorldMap& world);

 private:
  std::string path_;
  // Hidden templates.
  engine::Ref<engine::Node> level_;
  engine::Ref<engine::Node> spot_;  // marks a level's place before its stage is open
  engine::Ref<engine::Node> gift_;
  std::vector<engine::Ref<engine::Node>> restaurants_;
  engine::Ref<engine::Node> end_;

  float levelRoom_ = 0;
  float giftRoom_ = 0;
  float restaurantRoom_ = 0;
  float endRoom_ = 0;
};

}  // namespace zaffrin
