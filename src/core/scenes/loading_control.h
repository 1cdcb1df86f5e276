#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

/// The curtain, behind which every change of scene happens. It closes, picks the music by the new scene's name, loads
/// the scene and opens again. While it shows, it swallows taps and the back key.
class LoadingControl : public engine::Component {
  ENGINE_COMPONENT(LoadingControl);

  static inline engine::Ref<LoadingControl> instance;
  static bool IsShowing() { return instance && instance->activeSelf(); }

  /// With `LoadData`, a world map's world is made current first, and is created if the save does not hold it yet.
  void Loading(std::string names, bool LoadData = false);
  /// Takes a new player straight to the first level.
  void FirstLoading();

  void EndIn();
  void EndOut() { SetActive(false); }

 private:
  void OnCreate() override;
  engine::Routine llll();

  engine::Ref<engine::Animator> anim;   // the curtain
  engine::Ref<engine::Animator> anim2;  // the artwork on it
  std::string nameScenes;
  bool switching_ = false;  // from the start of closing to the start of opening
};

/// The scene of the selected world's map.
std::string WorldMapScene();

}  // namespace zaffrin
