#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The playing event's chain of missions, as the level being played touches it.
namespace PlayingMission {

inline constexpr int kMissions = 15;

int Done();
/// Whether the event is running and this level is the one that it asks for.
bool IsAtStake();
/// Moves on to the next mission, if this level was the one asked for.
void CountWin();
void CountLoss();
void GiveUp();

}  // namespace PlayingMission

/// The popup that shows what giving up a mission's level would lose. It opens over the rescue offer or the pause menu.
class UINhacNho : public engine::Component {
  ENGINE_COMPONENT(UINhacNho);

  void KeepPlaying();

 private:
  void OnEnable() override;

  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgTienTrinh;
};

}  // namespace zaffrin
