#pragma once

#include "level/stations/shared/station.h"

namespace zaffrin {

/// Gives its node's image the look that an upgradable has at its upgrade level.
class StationLook : public StationPart {
  ENGINE_COMPONENT(StationLook);

  void Init();
  /// Shows the look of another upgradable's level.
  void Follow(const std::string& id);

 private:
  /// The upgradable; without one the picture is scenery that never changes.
  std::string id_;
  std::string picture_;
  /// The picture need not exist.
  bool optional_ = false;
  /// The node is hidden while the upgradable is locked.
  bool hides_ = false;
};

/// Gives its node a height by a kitchen's upgrade level, for a nine-slice picture that grows with the kitchen.
class ChangeSizeImage : public StationPart {
  ENGINE_COMPONENT(ChangeSizeImage);

 private:
  void OnStart() override;

  std::vector<engine::Vec2> sizeList;
  std::string baseKitchen;
};

}  // namespace zaffrin
