#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The current truck and its track of five levels. On the level-start popup it is only that; in a truck's level it is
/// also the panel that ends it: a win moves the truck on, and a loss sends it back to its first level for one stamina.
class ChangeTruck : public engine::Component {
  ENGINE_COMPONENT(ChangeTruck);

  /// Ends the level: a win counts at once, and the panel shows after an interstitial if one is due. Only the first
  /// call counts, until Keep playing.
  void Init(bool isWin);
  /// The pause menu's quit, past the truck's first level, offers the same loss.
  void QuitFromPause();
  /// Draws the track at the level to play next.
  void Change();
  /// "win" on the win part; anything else on the lose part.
  void Continue(std::string result);
  /// Back to where the loss was offered: the pause menu, or the rescue offer.
  void KeepPlaying();

 private:
  void Show(bool isWin);
  void DrawTrack(int level);

  engine::Ref<engine::Image> imgTruck;
  engine::Ref<engine::Image> imgTruckLose;
  std::vector<engine::Ref<engine::Image>> imgLevel;
  std::vector<engine::Sprite> sprLevel;  ///< The level to play, those passed, those ahead.
  std::vector<engine::Sprite> sprTruck;
  engine::Ref<engine::Node> imgSelect;
  engine::Ref<engine::Node> gift;
  engine::Ref<engine::Node> popupWin;
  engine::Ref<engine::Node> popupLose;
  bool decided_ = false;
  int played_ = 0;  ///< The truck's level that this one was.
  bool fromPause_ = false;
  bool leaving_ = false;
};

}  // namespace zaffrin
