#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The trash bin, which opens and rocks when something is thrown away.
class TrashBin : public engine::Component {
  ENGINE_COMPONENT(TrashBin);

  void Throw();

 private:
  void ResetTrash() { trash->SetSprite(trashSpr.front()); }

  engine::Ref<engine::Image> trash;
  /// Shut, then open.
  std::vector<engine::Sprite> trashSpr;
  engine::Ref<engine::Animator> trashAnim;
};

}  // namespace zaffrin
