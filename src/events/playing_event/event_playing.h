#pragma once

#include <array>
#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The chef's challenge: a chain of fifteen mission levels on the world's map, with a gift at 5, 10 and 15. Taking a
/// gift ends the challenge until the calendar opens its next window; leaving a mission level breaks the chain.
class EventPlaying : public engine::Component {
  ENGINE_COMPONENT(EventPlaying);

  static constexpr int kMissions = 15;
  static constexpr int kGifts = 3;

  /// A step of the hub's entry choice: it opens once a window, and again whenever a gift is ready.
  static bool OpenByItself();
  /// The menu button's rule and set-up.
  static bool ShowsButton();
  static void DressButton(engine::Node& button);
  static std::string ButtonCountdown();

  void ClickGift(int index);
  void CloseGiftNow();
  void CollectGift(int clickSelect);
  void Go();
  void StartOver();
  void GetLevelEvent();

 private:
  void OnBound() override { instance_ = this; }
  void OnEnable() override;
  void ChangeThanhtientrinh();
  void ChangeAnim();
  engine::Routine hideQua(int index);
  /// Opens the level-start popup of the mission's node, if this map has it.
  void OpenMissionLevel();

  static inline engine::Ref<EventPlaying> instance_;

  engine::Ref<engine::Text> txtTimePopUp;
  engine::Ref<engine::Image> thanhtientrinh;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Node> popupthuong;
  engine::Ref<engine::Node> PopupReset;
  engine::Ref<engine::Node> popupReward;
  engine::Ref<engine::Node> endReward;
  std::vector<engine::Ref<engine::Animator>> gift;
  std::vector<engine::Ref<engine::Node>> imgGift;  // the chest of each gift, in the gift's detail
  std::vector<engine::Ref<engine::Node>> qua;
  std::vector<engine::Ref<engine::Text>> hints_;
  std::vector<Rewards> gifts_;
  engine::Ref<engine::Node> cell_;
  engine::Ref<engine::Node> cells_;
  std::array<bool, kGifts> CheckAnimRun{};
  int GiftSeleceted = 0;
};

}  // namespace zaffrin
