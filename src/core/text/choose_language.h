#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The map's popup with a button for each language.
class ChooseLanguage : public engine::Component {
  ENGINE_COMPONENT(ChooseLanguage);

  /// Switches to a language and reloads the map, which rebuilds the texts that code has put together.
  void choose(int index);
  void Close();

 private:
  void OnEnable() override;
  void chooseBtn(int index);

  std::vector<engine::Ref<engine::Image>> imgBtn;
  std::vector<engine::Ref<engine::Node>> imgSelected;
  engine::Sprite sprChoose;
  engine::Sprite sprNormal;
};

}  // namespace zaffrin
