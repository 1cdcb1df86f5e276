#pragma once

#include "engine/schema.h"

namespace engine {

/// Darkens its box, but for a soft-edged ellipse over the box of each shown hole.
class Veil : public Component {
  ENGINE_COMPONENT(Veil);

  void Draw(Canvas& canvas) const override;

 private:
  Color color_{0, 0, 0, 0.6f};
  std::vector<Ref<Node>> holes_;
};

}  // namespace engine
