#pragma once

#include "engine/engine.h"

namespace zaffrin {

class EventPrize;

/// Picks the one popup that greets the player on a map. Its steps are tried in a fixed order, and the first that
/// applies ends the choice. Nothing is opened over another popup or a hint. A gate that opens comes first: the choice
/// waits until its popups, and the prompt after them, are closed.
class EntryChoice : public engine::Component {
  ENGINE_COMPONENT(EntryChoice);

  void Choose();
  /// Says that all of the world's keys are collected, and leads on to the other worlds.
  void ShowFullKeyPopup();

  bool showPopupNewWorld = false;  ///< The world's last key has just arrived.

  /// The love event's announcement on its first sight, then either season's final reward once its last level is won.
  bool OpenSeasonEvent();

 private:
  void OnUpdate() override;

  bool due_ = false;  ///< Asked for while a gate opened.
  engine::Ref<engine::Node> PopupNewWorld;
  engine::Ref<engine::Node> tutNewEvent;
  engine::Ref<EventPrize> popupRewardEventLove;
  engine::Ref<EventPrize> popupRewardHalloween;
};

}  // namespace zaffrin
