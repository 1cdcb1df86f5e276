#pragma once

#include <string>
#include <tuple>

#include "engine/engine.h"

namespace zaffrin {

/// The lives in a map's or an upgrade scene's top bar: their number and the wait for the next one, or the time left of
/// unlimited hearts. It follows the save and the clock by itself.
class LifeCounter : public engine::Component {
  ENGINE_COMPONENT(LifeCounter);

  engine::Ref<engine::Image> imgLife;
  engine::Ref<engine::Node> btnAddHeart;

 private:
  /// All that the display depends on: the UTC second, the map's kind, both counters and the end of unlimited hearts.
  using Inputs = std::tuple<long long, bool, int, int, std::string>;

  void OnUpdate() override;
  void Show();

  engine::Sprite sprLifeNormal;
  engine::Sprite sprLifeEvent;
  engine::Ref<engine::Text> txtLife;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Node> heartNormal;
  engine::Ref<engine::Node> heartInfinity;
  Inputs shown_;
};

}  // namespace zaffrin
