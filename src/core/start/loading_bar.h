#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The start screen's loading bar, which gives way to the Play button when the save is ready.
class CahngeTimeScale : public engine::Component {
  ENGINE_COMPONENT(CahngeTimeScale);

  static inline engine::Ref<CahngeTimeScale> instance;

  /// Runs the bar up to 99 %, where it waits.
  void RunLoading();
  /// Shows "100%", the overlay's version label and Play.
  void Finish();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Show(float percent);

  engine::Ref<engine::Node> thanhLoading;
  engine::Ref<engine::Node> thanhPlay;
  engine::Ref<engine::Image> ImgThanhLoading;
  engine::Ref<engine::Text> txtPercent;
};

/// What the end of start-up reveals, and then stays for the whole run.
class DontDestroyOnLoad2 : public engine::Component {
  ENGINE_COMPONENT(DontDestroyOnLoad2);

  static inline engine::Ref<DontDestroyOnLoad2> instance;

  void Reveal();

 private:
  void OnStart() override;

  engine::Ref<engine::Node> Endloading2;
  engine::Ref<engine::Node> txtVersion;
};

}  // namespace zaffrin
