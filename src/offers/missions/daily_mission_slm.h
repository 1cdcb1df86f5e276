#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

class DailyMissionUI;

/// The daily missions popup: ten rows, the task points that collected missions earn, three chests that open at
/// task-point thresholds, and the time left in the UTC day.
class DailyMissionSLM : public engine::Component {
  ENGINE_COMPONENT(DailyMissionSLM);

  /// The gift of one chest.
  struct Gift {
    ENGINE_RECORD(Gift);
    int count = 0;  ///< Task points needed.
    Rewards rewards;
    engine::Ref<engine::Animator> anim;
  };

  static inline engine::Ref<DailyMissionSLM> instance;

  /// Draws the menu button's badges: the missions still to collect today, and a dot when one is ready. Starts a new
  /// day first when one is due.
  static void DressButton(engine::Node& button);

  /// The missions button, and the reward box of a chest when it closes.
  void Open();
  void Close();
  void CollectGift(int index);
  /// After a row has paid its mission.
  void CollectMission();
  void changeAnimGift();
  /// Draws every row again.
  void ShowRows();

  float timeMission = 0;  ///< When it opened.

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void ShowTaskPoints();

  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtTaskPointCount;
  engine::Ref<engine::Image> SliderTaskPoint;
  std::vector<engine::Ref<DailyMissionUI>> dailyMissionUIs;
  std::vector<Gift> gift_;
  engine::SoundClip soundCollect;
};

}  // namespace zaffrin
