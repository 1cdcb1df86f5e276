#pragma once

#include <vector>

#include "map/gates/count_key_slm.h"

namespace zaffrin {

/// A gate that is a gift box. It pays a few gems as it opens, and from then on shows its stage's medal.
class GiftSLM : public CountKeySLM {
  ENGINE_COMPONENT(GiftSLM);

  void Init(int _index) override;
  void ClickThis() override;

  // Clip events.
  void EndAnimExplosion();
  void Finish() { anim->Play("finish"); }
  /// Far boxes have another wrapping in the second world.
  void CheckWorld();

 private:
  void RecountKeys();
  void ShowAsNext();
  void ShowMedal();
  void Open();
  void ShowMissingStars();

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Node> possss;  // where the gems and the new nodes fly from
  std::vector<engine::Sprite> sprMedal;
};

}  // namespace zaffrin
