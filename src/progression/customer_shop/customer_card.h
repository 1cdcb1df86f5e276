#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// One customer's card in the customer shop: its portrait, its level or its piece bar, and the buttons that put it on
/// the line-up or open its details. It has two views: the normal one, drawn from the save whenever the shop is shown,
/// and the progress one, shown while pieces arrive with the shop open.
class ThanhShopCustomer : public engine::Component {
  ENGINE_COMPONENT(ThanhShopCustomer);

  /// The customer's id, set by the shop as it makes the card.
  int id = 0;

  void ChangeThanhShop();
  void ClickSelect();
  /// Takes the customer off the line-up.
  void ClickSelected();
  void ClickInfo();
  void ClickEvent();
  /// Puts the card first in the list, scrolled into view, as pieces for it are on their way.
  void ChangePosition();
  /// Pieces have landed and are counted already: the bar fills up to them.
  void ChangePiece(int index_piece);
  void ChangeFillAmount(float vv);
  /// The look of a customer on the line-up.
  void BuyBundle();
  /// The look of a customer who may be put on the line-up.
  void BuyUnlockAll();

  engine::Vec2 PiecesTarget() const;
  engine::Node& SelectButton() const { return *btnSelect; }

 private:
  void ShowBar();
  void ShowSelectButtons();
  void ShowProgressView();

  engine::Ref<engine::Image> ImgIconChar;
  engine::Ref<engine::Image> ImgKhung;
  std::vector<engine::Sprite> sprKhung;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Node> levelBadge;
  engine::Ref<engine::Node> btnSelect;
  engine::Ref<engine::Node> btnSelected;
  engine::Ref<engine::Node> btnProcess;
  engine::Ref<engine::Node> btnEvent;
  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::Text> txtProcess;
  engine::Ref<engine::Node> imgPiece;
  engine::Ref<engine::Node> imgLevelUp;
  engine::Ref<engine::Node> tagHot;
  engine::Ref<engine::Node> tagNew;
};

}  // namespace zaffrin
