#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace zaffrin {

class ItemShowWorldMap;

/// The scene in which the player travels between worlds.
class WorldSelect : public engine::Component {
  ENGINE_COMPONENT(WorldSelect);

  static inline engine::Ref<WorldSelect> instance;

  /// Goes to a world's map or, while it is locked, says what opens it.
  void Travel(int world);
  void btnBack();
  void ClosePopupNoti();

 private:
  void OnCreate() override;

  engine::Ref<engine::Node> popupNoti;
  engine::Ref<engine::Text> txtNoti_;
};

/// The strip of world cards. It starts at the selected world.
class WorldMapShowControl : public engine::Component {
  ENGINE_COMPONENT(WorldMapShowControl);

  /// Brings a world x to the middle of the screen.
  void ChangePos(float posShow);

 private:
  void OnStart() override;

  std::vector<engine::Ref<ItemShowWorldMap>> itemShowWorldMaps;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Node> posOrigin;
  engine::Ref<engine::Node> posTarget;
};

}  // namespace zaffrin
