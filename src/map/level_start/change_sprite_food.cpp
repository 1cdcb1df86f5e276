/*
 * Swaps an image's sprite by index; an index outside the list changes nothing.
 */
#include "map/level_start/change_sprite_food.h"

namespace zaffrin {

ENGINE_DESCRIBE(ChangeSpriteFood) {
  FIELD(img);
  FIELD(spr);
}

void ChangeSpriteFood::ChangeSprite(int index) {
  if (index >= 0 && index < std::ssize(spr)) img->SetSprite(spr[index]);
}

}  // namespace zaffrin
