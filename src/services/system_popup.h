#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Gives the back key to a popup that belongs to no scene, whichever scene comes and goes behind it.
class SystemPopup : public engine::Component {
  ENGINE_COMPONENT(SystemPopup);

 private:
  void OnUpdate() override;
  void OnBackKey() override;

  engine::Handler back_;
};

}  // namespace zaffrin
