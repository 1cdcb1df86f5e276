// Components that scene files use to suit a picture to the selected world or to the window.

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "engine/engine.h"

namespace zaffrin {

/// Shows one of the selected world's coin pictures.
class ChangeSpriteGold : public engine::Component {
  ENGINE_COMPONENT(ChangeSpriteGold);

 private:
  void OnEnable() override {
    const int world = Player().selectworld;
    img->SetSprite(Tables().baseGold[world].sprImg_coin.at(index));
  }

  engine::Ref<engine::Image> img;
  int index = 0;
};
ENGINE_DESCRIBE(ChangeSpriteGold) {
  FIELD(img);
  OPTIONAL(index);
}

/// Gives a backdrop another place and size in a window that is no wider than it is high.
class checkCamera : public engine::Component {
  ENGINE_COMPONENT(checkCamera);

 private:
  static constexpr engine::Vec2 kLandscapePosition{0, 2};

  void OnCreate() override {
    const bool landscape = engine::ScreenSize().x > engine::ScreenSize().y;
    bg->SetScale(landscape ? engine::Vec2{1, 1} : newScale);
    bg->SetWorldPosition(landscape ? kLandscapePosition : newPos);
  }

  engine::Ref<engine::Node> bg;
  engine::Vec2 newScale;
  engine::Vec2 newPos;
};
ENGINE_DESCRIBE(checkCamera) {
  FIELD(bg);
  FIELD(newScale);
  FIELD(newPos);
}

}  // namespace zaffrin
