#pragma once

#include "engine/engine.h"
#include "engine/widgets/figure.h"

namespace zaffrin {

/// A customer of the line-up, standing at the shop's table: it walks in to its place, and walks out when replaced.
class CharcterShop : public engine::Component {
  ENGINE_COMPONENT(CharcterShop);

  /// Becomes the figure of that customer.
  void Dress(int id);
  /// Walks from where it stands to the line-up place `index`.
  void MovetoPos(int index);
  /// Walks off, and is gone a little later.
  void OutEndTime();
  void DestroyObj();
  void Play(std::string_view clip) { anim->Play(clip); }

  float speed = 5;

 private:
  void OnStart() override;

  /// The screen's width in world units, and some.
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Figure> figure;
  std::vector<engine::SoundClip> greetings;  ///< Shared out by customer.
  int id_ = 0;
  float sizeWidth = engine::kCanvas.x / engine::kPixelsPerUnit + 4;
};

}  // namespace zaffrin
