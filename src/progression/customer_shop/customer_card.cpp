/*
 * Draws one customer from the save and the tables, and passes taps on to the shop. A customer with
 * a saved level shows that level and the select buttons; one at level 0 is grey and shows its
 * piece bar. ChangeThanhShop redraws the whole card, while arriving pieces go through
 * ChangePosition and ChangePiece, which leave the portrait and tags alone. Selecting marks the
 * save first and leaves the choice of a place to the shop, which calls ClickSelected if the
 * customer is not to stay.
 */
#include "progression/customer_shop/customer_card.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "progression/customer_shop/customer_info.h"
#include "progression/customer_shop/customer_levels.h"
#include "progression/customer_shop/customer_shop.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using SHOP = MetricsControl::CUSTOMER_SHOP;

constexpr float kBarSeconds = 0.2f;

/// Customers who come only from pieces, or with the game, need no word on where else to find them.
bool ComesFromElsewhere(const BaseCustomer& kind) {
  return kind.type_unlock != "pieces" && kind.type_unlock != "start";
}

}  // namespace

ENGINE_DESCRIBE(ThanhShopCustomer) {
  FIELD(ImgIconChar);
  FIELD(ImgKhung);
  FIELD(sprKhung);
  FIELD(txtName);
  FIELD(txtLevel);
  FIELD(levelBadge);
  FIELD(btnSelect);
  FIELD(btnSelected);
  FIELD(btnProcess);
  FIELD(btnEvent);
  FIELD(imgProcess);
  FIELD(txtProcess);
  FIELD(imgPiece);
  FIELD(imgLevelUp);
  FIELD(tagHot);
  FIELD(tagNew);
  HANDLER(ClickSelect);
  HANDLER(ClickInfo);
  HANDLER(ClickEvent);
}

void ThanhShopCustomer::ChangeThanhShop() {
  const BaseCustomer& kind = KindOfCustomer(id);
  const CustomerData& saved = SavedCustomer(id);
  const bool owned = saved.level != 0;
  ImgIconChar->SetSprite(kind.iconShop);
  txtName->SetKey(kind.nameCustomer);
  ImgIconChar->node().SetGrey(!owned);
  ImgKhung->node().SetGrey(!owned);
  // A frame type beyond the list takes the last sprite, so the list must not be empty.
  ImgKhung->SetSprite(sprKhung.at(std::min<size_t>(User().TypeKhungAva(id), sprKhung.size() - 1)));
  levelBadge->SetActive(owned);
  tagHot->SetActive(!owned && kind.type_favorite == "hot");
  tagNew->SetActive(!owned && kind.type_favorite == "new");
  btnEvent->SetActive(!owned && ComesFromElsewhere(kind));
  if (owned) {
    txtLevel->SetText(fmt::format("Lv.{}", saved.level));
    ShowSelectButtons();
    btnProcess->SetActive(false);
    return;
  }
  btnSelect->SetActive(false);
  btnSelected->SetActive(false);
  btnProcess->SetActive(true);
  ShowBar();
}

void ThanhShopCustomer::ShowSelectButtons() {
  const bool selected = SavedCustomer(id).selected;
  btnSelect->SetActive(!selected);
  btnSelected->SetActive(selected);
}

// The text shows the true count even past the price: 30 held of 20 reads "30 / 20", with the bar
// full and the level-up mark in place of the piece.
void ThanhShopCustomer::ShowBar() {
  const int needed = PiecesForNextLevel(id);
  const int held = SavedCustomer(id).process;
  txtProcess->SetText(fmt::format("{} / {}", held, needed));
  imgPiece->SetActive(held < needed);
  imgLevelUp->SetActive(held >= needed);
  imgProcess->SetFill(PieceFill(id));
}

void ThanhShopCustomer::ShowProgressView() {
  ShowBar();
  const bool ready = SavedCustomer(id).process >= PiecesForNextLevel(id);
  // An owned customer short of pieces goes back to its select buttons. With enough for the next
  // level it keeps the full bar instead, as one not owned does at any count.
  if (SavedCustomer(id).level != 0 && !ready) {
    ShowSelectButtons();
    btnProcess->SetActive(false);
    return;
  }
  btnSelect->SetActive(false);
  btnSelected->SetActive(false);
  btnProcess->SetActive(true);
}

void ThanhShopCustomer::ClickSelect() {
  AudioController::instance->ClickButton();
  btnSelect->SetActive(false);
  btnSelected->SetActive(true);
  SavedCustomer(id).selected = true;
  // The shop must know the newcomer before its popup opens, since the popup draws that portrait
  // from `indexChange`.
  ShopCustomer::instance->indexChange = id;
  ShopCustomer::instance->OpenPopupChange();
  MetricsControl::instance->LogEventCustomerShop(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_click, {},
                                                 KindOfCustomer(id).nameCustomer, SHOP::TYPE_UNLOCK::NONE);
}

// Undoes ClickSelect in the save and on the card. The figure and its place stay the shop's to
// clear.
void ThanhShopCustomer::ClickSelected() {
  btnSelect->SetActive(true);
  btnSelected->SetActive(false);
  SavedCustomer(id).selected = false;
}

void ThanhShopCustomer::ClickInfo() { ShopCustomer::instance->infoPopup->Open(id); }

void ThanhShopCustomer::ClickEvent() {
  AudioController::instance->ClickButton();
  ShopCustomer::instance->ShowWhereFrom(id);
}

void ThanhShopCustomer::ChangePosition() {
  node().SetSiblingIndex(0);
  ShopCustomer::instance->ScrollToTop();
  ShowProgressView();
}

void ThanhShopCustomer::ChangePiece(int /*index_piece*/) {
  // Pieces may land while the bar still fills; without this, two tweens would set the fill at
  // once.
  imgProcess->node().CancelTweens();
  const float target = PieceFill(id);
  // The bar shows while it fills, even where the progress view then hides it again.
  btnSelect->SetActive(false);
  btnSelected->SetActive(false);
  btnProcess->SetActive(true);
  Animate(imgProcess->node(), kBarSeconds)
      .Value(0, target, [this](float fill) { ChangeFillAmount(fill); })
      .Then([this] { ShowProgressView(); });
}

void ThanhShopCustomer::ChangeFillAmount(float vv) { imgProcess->SetFill(vv); }

// Changes the buttons only; the caller sets `selected` in the save.
void ThanhShopCustomer::BuyBundle() {
  btnSelect->SetActive(false);
  btnSelected->SetActive(true);
  btnProcess->SetActive(false);
}

void ThanhShopCustomer::BuyUnlockAll() {
  btnSelect->SetActive(true);
  btnSelected->SetActive(false);
  btnProcess->SetActive(false);
}

engine::Vec2 ThanhShopCustomer::PiecesTarget() const { return ImgIconChar->WorldPosition(); }

}  // namespace zaffrin
