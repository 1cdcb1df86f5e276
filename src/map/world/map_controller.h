#pragma once

#include <string>
#include <vector>

#include "core/scenes/data_play_scenes.h"
#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"
#include "map/gates/count_key_slm.h"
#include "map/world/item_select_level.h"
#include "map/world/map_road.h"

namespace zaffrin {

/// The nodes of one map scene. On a world's map it draws the saved progress along the road and scrolls on request; on
/// an event's map it marks the scene's own nodes as passed, current or locked.
class MapController : public engine::Component {
  ENGINE_COMPONENT(MapController);

  static inline engine::Ref<MapController> instance;

  bool IsWorldMap() const;
  /// The node of one of the world's levels.
  ItemSelectLevel& Level(int level) const { return *listItemSelectLevel.listItemSelecetlevel.at(level); }
  /// The gate that the player is collecting keys for. There is none in the last stage, or on an event's map.
  CountKeySLM* NextGate() const;
  /// Whether a gate of the map on show is on its way to open, or is showing what it has opened; false without a map.
  static bool OpensGate();
  /// Whether the player holds every key of the selected world.
  bool AllKeys() const;
  /// Opens the level that the player has reached in the map's event, unless the event is finished.
  void OpenCurrentLevel();
  /// Flies the current stage's nodes out of its gate one by one, and then runs `after`.
  void VisibleLevel(engine::Vec2 from, engine::Action after = {});

  /// Glides until a world x is in the middle of the screen. Meanwhile the map takes no taps.
  void MoveScroll(float posmoveScrool, engine::Action _action = {});
  /// The same at once.
  void JumpTo(float x) { ChangeScroolNormalized(NormalizedAt(x)); }
  /// Glides back to where a world's map opens: the last level that the player won.
  void MoveToPlayer() { MoveScroll(PlayerX()); }
  /// Scrolls to the first of these levels, and blinks their keys.
  void FindKeys(std::vector<int> levels);
  /// Scrolls to the middle of these levels, and blinks their nodes.
  void FindLevels(std::vector<int> levels);
  /// Gives a hint that had to wait for the level-start popup to close.
  void CloseStartOpenPopup();
  /// Redraws an event's map from the save.
  void LoadEvent();

  std::string nameEvent;  ///< As the scene's hub has it.
  int nextLevel = 0;      ///< The level that the marker points at, or `UserData::kNoLevel`.
  ListItemSelectLevel listItemSelectLevel;
  engine::Ref<engine::Node> keyParent;
  engine::Ref<engine::Node> keyIdle;
  engine::Ref<engine::Node> ticketIdle;
  // The points of the map that are in the middle of the screen at either end of the scroll.
  engine::Ref<engine::Node> posOrigin;
  engine::Ref<engine::Node> posTarget;

 private:
  void OnBound() override { instance = this; }
  void OnCreate() override;
  void OnStart() override;

  void LoadDataWorld(int indexW);
  /// Marks `count` of an event's nodes from `first` on, where the player has reached the `current`th of them.
  void ShowEventRow(int first, int count, int current);
  void MarkNode(const ItemSelectLevel* level);

  float NormalizedAt(float x) const;
  float PlayerX() const;
  void ChangeScroolNormalized(float value) { scrollRect->SetNormalized(value); }
  engine::Routine Reveal(engine::Ref<engine::Node> origin, engine::Vec2 offset, engine::Action after);
  engine::Routine EndMoveCame1(std::vector<int> ab);
  engine::Routine EndMoveCame2(std::vector<int> ab);

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Node> chanScrool;
  engine::Ref<engine::Node> fxCurmap;
  engine::Ref<MapRoad> road_;

  // An event's map.
  std::vector<engine::Ref<ItemSelectLevel>> itemSelectLevels;
  engine::Ref<engine::Image> truck;
  std::vector<engine::Sprite> sprTruck;
};

}  // namespace zaffrin
