#pragma once

#include "map/info/info_popup.h"

namespace zaffrin {

/// Shows a restaurant that is still being built, and the keys collected towards it.
class RestaurantSLM : public InfoPopup {
  ENGINE_COMPONENT(RestaurantSLM);

  static inline engine::Ref<RestaurantSLM> instance;

  void Init(int countCur, int countTar, std::vector<int> a, const engine::Sprite& spr);

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Image> img;
};

}  // namespace zaffrin
