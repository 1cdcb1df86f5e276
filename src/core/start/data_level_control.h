#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Leads from the start screen into the game, and lives on for the whole run.
class DataLevelControl : public engine::Component {
  ENGINE_COMPONENT(DataLevelControl);

  static inline engine::Ref<DataLevelControl> instance;

  void Play();
  /// Goes to the map, or to the first level for a player who has not finished its lesson.
  void LoadeSLLM();
  void LikeMe();

 private:
  void OnCreate() override;
  void OnStart() override;

  /// Holds the manager of the weekly events, whose handler `Init` runs once the save and the tuning are there.
  engine::Ref<engine::Node> eventGameplayManager;
};

}  // namespace zaffrin
