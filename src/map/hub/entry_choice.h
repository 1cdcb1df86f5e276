#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Picks the one popup that greets the player on a map. Its steps are tried in a fixed order, and the first that
/// applies ends the choice. Nothing is opened over another popup or a hint.
class EntryChoice : public engine::Component {
  ENGINE_COMPONENT(EntryChoice);

  void Choose();
  /// Says that all of the world's keys are collected, and leads on to the other worlds.
  void ShowFullKeyPopup();

  bool showPopupNewWorld = false;  ///< The world's last key has just arrived.

 private:
  engine::Ref<engine::Node> PopupNewWorld;
};

}  // namespace zaffrin
