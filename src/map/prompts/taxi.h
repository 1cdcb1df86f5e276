#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The taxi at the end of a world's road. It calls out as it comes into view, and takes a player who holds all of the
/// world's keys on to the next.
class TaxiControl : public engine::Component {
  ENGINE_COMPONENT(TaxiControl);

  void ClickME();

 private:
  void OnUpdate() override;

  engine::Ref<engine::Animator> anim;  // its call
  bool iStart = false;
};

}  // namespace zaffrin
