#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Picks the language at launch: the device's on the first run, and the save's from then on.
class Languagemanager : public engine::Component {
  ENGINE_COMPONENT(Languagemanager);

  /// Call it again when the save has been replaced.
  static void FollowSave();

 private:
  void OnCreate() override;
};

}  // namespace zaffrin
