/*
 * Sets the key count, bar and picture of a restaurant, then opens the popup on the given levels.
 */
#include "map/info/restaurant_slm.h"

#include "core/text/custom_localization.h"

namespace zaffrin {

ENGINE_DESCRIBE(RestaurantSLM) {
  INHERIT(InfoPopup);
  FIELD(txt);
  FIELD(img);
}

void RestaurantSLM::Init(int countCur, int countTar, std::vector<int> a, const engine::Sprite& spr) {
  txt->SetText(CustomLocalization::Get("complete") + ": " + Count(countCur, countTar));
  img->SetSprite(spr);
  Show(std::move(a));
}

}  // namespace zaffrin
