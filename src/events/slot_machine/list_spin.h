#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

class DailySpin;

/// One reel of the slot machine: six symbols that run down its window and wrap round. The symbol on image 3 is the
/// one on the pay line.
class ListSpin : public engine::Component {
  ENGINE_COMPONENT(ListSpin);

  static constexpr int kSymbols = 6;
  static constexpr int kPayLine = 3;

  /// Makes the reel come to rest on that symbol. The symbols change while it turns, after `timeChange`.
  void SwapIcon(int indexChange2);
  void ChangeIcon();
  /// Turns the reel for that many passes of 0.2 s, then lets it settle back; `settled` runs when it rests.
  void Move(int countLoop, engine::Action settled);

 private:
  void OnEnable() override;
  /// Puts image k at position k + offset of the reel's six, counted round from the top.
  void Place(float offset);

  std::vector<engine::Ref<engine::Image>> line1;
  std::vector<engine::Ref<engine::Node>> listPos;
  engine::Ref<DailySpin> dailyspin;
  float timeChange = 1;
  int indexChange = kPayLine;
};

}  // namespace zaffrin
