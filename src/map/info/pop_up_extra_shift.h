#pragma once

#include "map/info/info_popup.h"

namespace zaffrin {

class mileStoneControl;

/// Tells the player that a level is finished, and leads to the nearest extra shift instead.
class PopUpExtraShift : public InfoPopup {
  ENGINE_COMPONENT(PopUpExtraShift);

  static inline engine::Ref<PopUpExtraShift> instance;

  void Init(int _level);
  /// With no extra shift, it finds the level to play next.
  void FindAJob();

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<mileStoneControl> finished_;
  engine::Ref<mileStoneControl> shift_;

  int level = 0;
};

}  // namespace zaffrin
