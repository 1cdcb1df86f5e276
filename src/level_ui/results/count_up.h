#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

/// A figure that rolls up from 0 with a patter of ticks, also while the game is stopped.
class CountUp : public engine::Component {
  ENGINE_COMPONENT(CountUp);

  void Show(int value);

 private:
  void Write(int value);

  std::string prefix_;
  float delay_ = 0;
  engine::SoundClip tick_;
  double lastTick_ = 0;
};

}  // namespace zaffrin
