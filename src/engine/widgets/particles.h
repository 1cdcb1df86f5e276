#pragma once

#include "engine/schema.h"

namespace engine {

/// Throws out small pictures: a burst, a steady stream or both. It plays when its node is shown. A particle's whole
/// flight follows from its number and age, so particles cost nothing until they are drawn.
class Particles : public Component {
  ENGINE_COMPONENT(Particles);

  void Play();
  /// Ends the stream; what is in the air flies on.
  void Stop();

  void Draw(Canvas& canvas) const override;

 private:
  void OnEnable() override;
  void OnDisable() override { started_at_.reset(); }
  void DrawParticle(Canvas& canvas, unsigned number, float age) const;

  std::vector<Sprite> art_;
  std::vector<Color> colors_;
  int burst_ = 0;
  float rate_ = 0;
  float duration_ = 0;
  // Each particle draws its own value from these ranges.
  Scale life_{{1, 1}};
  Scale speed_{{100, 100}};
  Scale angle_{{0, 360}};
  Scale spin_;
  Scale zoom_{{1, 1}};
  float grow_ = 1;
  float gravity_ = 0;
  float drag_ = 0;
  Clock clock_ = Clock::kGame;
  bool autoplay_ = true;

  std::optional<double> started_at_;
  std::optional<double> stopped_at_;
  unsigned seed_ = 0;
};

}  // namespace engine
