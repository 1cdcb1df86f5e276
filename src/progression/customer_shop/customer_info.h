#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/widgets/figure.h"

namespace zaffrin {

/// The popup with one customer's details: the figure, what it is like, its patience and tip now and at the next
/// level, and the button that unlocks it or raises its level.
class InfoCustomer : public engine::Component {
  ENGINE_COMPONENT(InfoCustomer);

  int id = 0;

  /// Shows the popup for that customer.
  void Open(int customer);
  void ChangeUpdate();
  void LevelUpClick();
  void UnlockClick();

 private:
  void OnEnable() override;
  void Celebrate(std::string_view clip);

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtDetailCustomer;
  engine::Ref<engine::Text> txtWaittingTime1;
  engine::Ref<engine::Text> txtWaittingTime2;
  engine::Ref<engine::Text> txtMapTip1;
  engine::Ref<engine::Text> txtMaptip2;
  std::vector<engine::Ref<engine::Node>> nextLevel;  ///< What shows the next level's values.
  engine::Ref<engine::Text> txtPriceUpdate;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtProcess;
  engine::Ref<engine::Image> imgLevel;
  engine::Sprite sprNormal;
  engine::Sprite sprVip;
  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::Node> imgPiece;
  engine::Ref<engine::Node> imgLevelUp;
  engine::Ref<engine::Node> barGroup;
  engine::Ref<engine::Node> btnUnlock;
  engine::Ref<engine::Node> btnLevelUp;
  engine::Ref<engine::Figure> graphicCustomer;
  engine::Ref<engine::Animator> cheer;
};

}  // namespace zaffrin
