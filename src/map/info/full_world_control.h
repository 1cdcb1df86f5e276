#pragma once

#include "map/info/info_popup.h"

namespace zaffrin {

/// The taxi's answer to a player who lacks some of the world's keys.
class FullWorldControl : public InfoPopup {
  ENGINE_COMPONENT(FullWorldControl);

  static inline engine::Ref<FullWorldControl> instance;

  void Open();

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Text> txtKey;
};

}  // namespace zaffrin
