#pragma once

#include "engine/engine.h"

namespace zaffrin {

struct LimitLevel;

/// The gate in front of a stage of the selected world. It opens, for good, once the player holds the stage's keys.
class CountKeySLM : public engine::Component {
  ENGINE_COMPONENT(CountKeySLM);

  virtual void Init(int _index) { index = _index; }
  virtual void ClickThis() = 0;
  /// A flying key has landed on it.
  void FinishMoveKey() { counter_->Play("bump"); }
  /// From the moment that it is found ready until its new stage has been shown and the prompt after it asked. What
  /// else the map would show meanwhile waits for it.
  bool Opening() const { return opening_; }

 protected:
  const LimitLevel& Stage() const;
  bool IsOpen() const;
  bool HasKeys() const;
  void ShowCounter(bool shown);
  /// A gate that is ready opens without the player, unless the player taps it first.
  void TapItselfAfter(double seconds);
  void CancelSelfTap();
  /// Makes the gate's stage the current one, and unlocks its first level.
  void OpenStage();
  void RevealStage(engine::Node& from);
  /// A way out that opens nothing. What the map held back for the gate may show, unless its stage is being revealed.
  void EndOpening();

  int index = 0;

 private:
  engine::Ref<engine::Text> txtCountKey;
  engine::Ref<engine::Animator> counter_;
  bool opening_ = false;
  bool revealing_ = false;
};

}  // namespace zaffrin
