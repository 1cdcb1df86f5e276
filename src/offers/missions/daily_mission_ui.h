#pragma once

#include "engine/engine.h"

namespace zaffrin {

class DailyMissionSLM;

/// One row of the daily missions popup: what to do, how far it has got and the gems that it pays, with a button to
/// collect it once reached, to swap it for another after an ad, or to go where it can be done.
class DailyMissionUI : public engine::Component {
  ENGINE_COMPONENT(DailyMissionUI);

  void Init(int index);
  void Collect(int indexCollect);
  void ResetAds(int index);
  void Go(int index);

 private:
  void Pay(int index);

  engine::Ref<engine::Text> txtDes;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Image> imgCount;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Button> btnCollect;
  engine::Ref<engine::Button> btnGo;
  engine::Ref<engine::Node> collectedObj;
  engine::Ref<DailyMissionSLM> dailyMissionSLM;
};

}  // namespace zaffrin
