/*
 * Shows a customer's figures at the present level beside those of the next, and spends pieces, and
 * gems once it is owned, to raise that level. Open sets `id`, which the other methods read;
 * OnEnable fills in what the level does not change, and ChangeUpdate draws the rest. Both buttons
 * end alike: they change the save, ask for it to be written, redraw and celebrate. Redrawing also
 * refreshes the customer's card, so the shop must exist while this popup is in use.
 */
#include "progression/customer_shop/customer_info.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "progression/customer_shop/customer_card.h"
#include "progression/customer_shop/customer_levels.h"
#include "progression/customer_shop/customer_shop.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
ENGINE_DESCRIBE(InfoCustomer) {
  FIELD(txtName);
  FIELD(txtDetailCustomer);
  FIELD(txtWaittingTime1);
  FIELD(txtWaittingTime2);
  FIELD(txtMapTip1);
  FIELD(txtMaptip2);
  FIELD(nextLevel);
  FIELD(txtPriceUpdate);
  FIELD(txtLevel);
  FIELD(txtProcess);
  FIELD(imgLevel);
  FIELD(sprNormal);
  FIELD(sprVip);
  FIELD(imgProcess);
  FIELD(imgPiece);
  FIELD(imgLevelUp);
  FIELD(barGroup);
  FIELD(btnUnlock);
  FIELD(btnLevelUp);
  FIELD(graphicCustomer);
  FIELD(cheer);
  HANDLER(LevelUpClick);
  HANDLER(UnlockClick);
}

void InfoCustomer::Open(int customer) {
  id = customer;
  // If the popup is active already, opening it brings no new OnEnable, so the new customer is
  // drawn by hand.
  if (activeSelf()) OnEnable();
  PopupStack::instance->Open(node());
}

void InfoCustomer::OnEnable() {
  const BaseCustomer& kind = KindOfCustomer(id);
  txtName->SetKey(kind.nameCustomer);
  txtDetailCustomer->SetKey(kind.idtile);
  graphicCustomer->SetSkin(kind.skin);
  ChangeUpdate();
}

void InfoCustomer::ChangeUpdate() {
  const BaseCustomer& kind = KindOfCustomer(id);
  const CustomerData& saved = SavedCustomer(id);
  const int level = saved.level;
  const bool top = level >= kTopCustomerLevel;
  imgLevel->SetSprite(top ? sprVip : sprNormal);
  txtLevel->node().SetActive(!top);
  txtLevel->SetText(fmt::format("Lv.{}", level));
  txtWaittingTime1->SetText(fmt::format("{}s", AtCustomerLevel(kind.WaittingTime, level)));
  txtMapTip1->SetText(fmt::format("{}%", AtCustomerLevel(kind.MaxTip, level)));
  // At the top level these would repeat the last entry, but the `nextLevel` nodes are hidden then.
  txtWaittingTime2->SetText(fmt::format("{}s", AtCustomerLevel(kind.WaittingTime, level + 1)));
  txtMaptip2->SetText(fmt::format("{}%", AtCustomerLevel(kind.MaxTip, level + 1)));
  for (const auto& next : nextLevel) next->SetActive(!top);
  barGroup->SetActive(!top);
  btnUnlock->SetActive(level == 0);
  btnLevelUp->SetActive(level != 0 && !top);
  if (!top) {
    const int needed = PiecesForNextLevel(id);
    txtPriceUpdate->SetNumber(GemsForNextLevel(id));
    txtProcess->SetText(fmt::format("{} / {}", saved.process, needed));
    imgPiece->SetActive(saved.process < needed);
    imgLevelUp->SetActive(saved.process >= needed);
    imgProcess->SetFill(PieceFill(id));
  }
  if (ThanhShopCustomer* card = ShopCustomer::instance->Card(id)) card->ChangeThanhShop();
}

void InfoCustomer::Celebrate(std::string_view clip) {
  cheer->Play(clip);
  // The figure may have no animator; the cheer then plays alone.
  if (auto* pose = graphicCustomer->node().Get<engine::Animator>()) pose->Play("happy2");
}

void InfoCustomer::UnlockClick() {
  AudioController::instance->ClickButton();
  CustomerData& saved = SavedCustomer(id);
  const int needed = KindOfCustomer(id).piece_unlock;
  if (saved.process < needed) return ShopCustomer::instance->OpenGetMorePiece();
  saved.unlocked = true;
  saved.level += 1;
  // Pieces beyond the price are kept: 25 held at a price of 20 leaves level 1 with 5 towards level
  // 2.
  saved.process -= needed;
  User().SaveSoon();
  ChangeUpdate();
  ShopCustomer::instance->ShowOwnedCount();
  Celebrate("unlocked");
}

void InfoCustomer::LevelUpClick() {
  AudioController::instance->ClickButton();
  CustomerData& saved = SavedCustomer(id);
  const int level = saved.level;
  // Both prices depend on the saved level, so they are read before it is raised.
  const int gems = GemsForNextLevel(id);
  const int pieces = PiecesForNextLevel(id);
  // With too few gems the top-up opens, whatever the pieces.
  if (Player().Gem < gems) return static_cast<void>(SpendShopGems(gems, "upgrade_customer"));
  // Pieces are checked before any gems are taken, so a player short of pieces pays nothing.
  if (saved.process < pieces) return ShopCustomer::instance->OpenGetMorePiece();
  if (!SpendShopGems(gems, "upgrade_customer")) return;
  saved.unlocked = true;
  saved.level = level + 1;
  saved.process -= pieces;
  User().SaveSoon();
  ChangeUpdate();
  Celebrate("levelled");
}

}  // namespace zaffrin
