#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The halloween popup: the time left until 20 November, and the way to the witch's map.
class EventHalloween : public engine::Component {
  ENGINE_COMPONENT(EventHalloween);

  static bool ShowsButton();
  static void DressButton(engine::Node& button);

  void PlayHalloweenEvent();

 private:
  void OnEnable() override;

  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Node> btnPlay;
};

}  // namespace zaffrin
