#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// A popup that says what holds the player back, with a button that finds the levels that help.
class InfoPopup : public engine::Component {
  ENGINE_COMPONENT(InfoPopup);

  void Close();
  /// Closes, and blinks the keys of the levels.
  void Find();
  /// Closes, and blinks the levels themselves.
  void Find2();

 protected:
  void Show(std::vector<int> levels);
  /// Fills the bar, and gives the count as it is written: "3/5".
  std::string Count(int countCur, int countTar);

  std::vector<int> listInt;
  engine::Ref<engine::Image> bar_;
};

}  // namespace zaffrin
