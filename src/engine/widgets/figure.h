#pragma once

#include "engine/schema.h"

namespace engine {

/// Dresses a rig. Each image below it that names a piece shows "<skin>/<piece>", else "<fallback>/<piece>", else
/// nothing, so one set of clips moves any number of characters.
class Figure : public Component {
  ENGINE_COMPONENT(Figure);

  const std::string& skin() const { return skin_; }
  void SetSkin(std::string skin);

 private:
  void OnBound() override { SetSkin(skin_); }

  std::string skin_;
  std::string fallback_;
};

}  // namespace engine
