#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The popup that sells gems when a price cannot be paid, in a level, map or upgrade scene. On the monthly double-gem
/// day the first pack bought gives twice its gems.
class GetMoreSpoon : public engine::Component {
  ENGINE_COMPONENT(GetMoreSpoon);

  /// The current scene's, hidden or not.
  static inline engine::Ref<GetMoreSpoon> instance;

  void Open();
  void Close();
  void Buy1() { Buy(0); }
  void Buy2() { Buy(1); }
  void Buy3() { Buy(2); }
  void Buy4() { Buy(3); }

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  engine::Routine RunTimeEvent();
  void Buy(int pack);
  void ShowPage(bool doubled);
  void Buyx2GemSuccess();

  std::string placement_;
  engine::Ref<engine::Node> objNormal;
  engine::Ref<engine::Node> Objx2;
  engine::Ref<engine::Text> txtTime;
  std::vector<engine::Ref<engine::Text>> amounts_;
  std::vector<engine::Ref<engine::Node>> doubleMarks_;
  int index_Gem = 1;  // what the next pack is multiplied by
};

/// Whether the day that the calendar last wrote into the save is running, and its double is still to be had.
bool DoubleGemsOnOffer();

}  // namespace zaffrin
