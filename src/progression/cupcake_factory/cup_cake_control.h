#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The cupcake factory as it stands on a world's map: a building site until the first world's keys open it, then a
/// tray of cupcakes when a collect is free, or a plate that counts down the wait.
class CupCakeControl : public engine::Component {
  ENGINE_COMPONENT(CupCakeControl);

  /// The open map's, if it has a factory.
  static inline engine::Ref<CupCakeControl> instance;

  /// Shows the building as the save has it, and gives the first visit its lesson.
  void Init();
  /// The locked page, or the factory popup.
  void Click();
  /// A collect has started a wait.
  void Collect();
  void ClosePopUp();
  /// The first visit's lesson, which an open popup held back: the map's closing of the starter pack calls it.
  void CallEndStarterPack();

  bool Locked() const;
  /// The levels of the current stage that can still give a key.
  static std::vector<int> KeyLevels();
  /// Whether the countdown plate shows.
  bool Waiting() const;

 private:
  void OnBound() override { instance = this; }
  void OnStart() override { Init(); }

  engine::Routine CoolDown(std::string timecupcake);
  void StartCoolDown();
  void ShowTray(bool shown);
  void ShowReady();
  /// The first visit's lesson. Without an `outside` action, only a tap on the factory ends it.
  void PointAtFactory(engine::Action outside);
  void OpenFromLesson();
  engine::Routine BackToPlayer();

  engine::Ref<engine::Node> timeBox;
  engine::Ref<engine::Node> cupcakebox;
  engine::Ref<engine::Node> lighttray;
  engine::Ref<engine::Node> smallcupcake;
  engine::Ref<engine::Node> res;
  engine::Ref<engine::Node> open;
  engine::Ref<engine::Node> openFx;
  engine::Ref<engine::Text> timeTxt;
  engine::Ref<engine::Text> countTxt;
  engine::Ref<engine::Node> imgRes;
  float targetKey = 23;  ///< First-world keys that open the factory.
};

/// The world-2 factory, a cart, idles one way while it waits and another while it is ready.
class CheckCupCakeW2 : public engine::Component {
  ENGINE_COMPONENT(CheckCupCakeW2);

  void CheckCupcake();

 private:
  engine::Ref<engine::Animator> anim;
  engine::Ref<CupCakeControl> cupCakeControl;
};

}  // namespace zaffrin
