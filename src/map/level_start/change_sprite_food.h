#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// A picture on an event level's start popup that follows the truck or the restaurant being played.
class ChangeSpriteFood : public engine::Component {
  ENGINE_COMPONENT(ChangeSpriteFood);

  void ChangeSprite(int index);

 private:
  engine::Ref<engine::Image> img;
  std::vector<engine::Sprite> spr;
};

}  // namespace zaffrin
