/*
 * Sells boosters row by row and explains those that are still locked. Everything about a row
 * follows from `nameItem`: it gives the slot, and the slot indexes both the booster table and the
 * player's item counts. That slot differs from the row's position in the shop, which ShopControl
 * and the details popup use. A purchase checks the free deal, the lock and the gems in that order
 * before it grants anything.
 */
#include "progression/map_shop/item_shop_boosts.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "progression/map_shop/shop_control.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/buy_item_control.h"
#include "services/top_up/gem_top_up.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

constexpr int kItemsInDeal = 3;
/// The row of the price doubler, whose details show the world's own picture of it.
constexpr int kCoinRow = 2;

// Levels are counted from 0 in the data and from 1 on screen: a `level_unlock` of 4 is shown as 5.
std::string UnlockText(int level) { return CustomLocalization::Get("you_must_level") + std::to_string(level + 1); }

}  // namespace

ENGINE_DESCRIBE(ItemShopBoosts) {
  FIELD(nameItem);
  FIELD(txtCount);
  FIELD(txtname);
  FIELD(trsIcon);
  FIELD(priceTxt);
  FIELD(icon);
  FIELD(lockObj);
  FIELD(txtLock);
  HANDLER(Buy);
  HANDLER(ClickIcon);
  HANDLER(ClickIconLock);
}

// An unknown name gives a negative index, which becomes slot 0 so that the table lookups stay in
// range. OnCreate reports such a name.
int ItemShopBoosts::Slot() const { return std::max(StringData::SwapIndex(nameItem), 0); }

const BaseBooster& ItemShopBoosts::Booster() const { return Tables().baseBoosters.at(Slot()); }

// Finds itself by address among the shop's rows, and gives 0 when it is not one of them.
int ItemShopBoosts::Index() const {
  for (int row = 0; row < ShopControl::instance->Rows(); ++row) {
    if (&ShopControl::instance->Row(row) == this) return row;
  }
  return 0;
}

// The row is open from `level_unlock` itself, not from the level after.
bool ItemShopBoosts::Locked() const { return Player().levelMax < Booster().level_unlock; }

void ItemShopBoosts::OnCreate() {
  // Asks SwapIndex directly, because Slot hides the negative result.
  if (StringData::SwapIndex(nameItem) < 0) engine::ReportProblem(node().source(), nameItem + " is no item");
  txtname->SetKey(Booster().title);
  icon->SetSprite(Booster()._sprite);
  priceTxt->SetNumber(Booster().price);
  txtLock->SetText(UnlockText(Booster().level_unlock));
}

// The lock is worked out only here, so a level gained while the row is showing appears the next
// time it is enabled.
void ItemShopBoosts::OnEnable() {
  const bool locked = Locked();
  lockObj->SetActive(locked);
  trsIcon->SetActive(!locked);
  txtLock->node().SetActive(locked);
  txtCount->node().parent()->SetActive(!locked);
}

// Read again on every update, so items won or used elsewhere show without a call to this row.
void ItemShopBoosts::OnUpdate() { txtCount->SetNumber(Player().Item.at(Slot())); }

void ItemShopBoosts::Init() {
  free_ = true;
  priceTxt->SetKey("free");
}

void ItemShopBoosts::Buy() {
  AudioController::instance->ClickButton();
  // Comes before the lock check, so a free deal is given even on a locked row. The exchange uses
  // it up: the next tap pays.
  if (std::exchange(free_, false)) {
    priceTxt->SetNumber(Booster().price);
    Grant({Slot(), kItemsInDeal}, {.placement = "shop_boost_free",
                                   .from = trsIcon->WorldPosition(),
                                   .to = txtCount->WorldPosition(),
                                   .icons = 1,
                                   .atOnce = true});
    return;
  }
  // This must precede the gem checks, or a locked row could be bought.
  if (Locked()) return GetMoreSpoon::instance->Open();
  // A row's own button does nothing for a player who cannot pay; its picture leads to the gem top-up.
  if (Player().Gem < Booster().price) return;
  // The grant below depends on this result, so a refused payment gives no items.
  if (!SpendGems(Booster().price, "shop_world_map", MetricsControl::GEM::TARGET::_buy_item)) return;
  Grant({Slot(), kItemsInDeal}, {.placement = "shop_boost",
                                 .from = trsIcon->WorldPosition(),
                                 .to = txtCount->WorldPosition(),
                                 .icons = kItemsInDeal});
  ShopControl::instance->PlayBuySound();
}

void ItemShopBoosts::ClickIcon() {
  AudioController::instance->ClickButton();
  buyItemControl::instance->Init({.slot = Slot(), .itemPlacement = "shop_boost", .gemPlacement = "shop_boost"});
}

// Passes the row's position and not its slot, as OpenInfoItem looks the row up by it.
void ItemShopBoosts::ClickIconLock() { ShopControl::instance->OpenInfoItem(Index()); }

ENGINE_DESCRIBE(ItemdetailNotBuy) {
  FIELD(txtname);
  FIELD(txtdes);
  FIELD(icon);
  FIELD(txtLock);
  HANDLER(Close);
}

void ItemdetailNotBuy::Init(int index) {
  const ItemShopBoosts& row = ShopControl::instance->Row(index);
  txtname->SetKey(row.Booster().title);
  txtdes->SetKey(ShopControl::instance->Detail(index));
  // Looked up for every row, so the selected world needs an entry in the table even when the coin
  // picture is not used.
  const BaseGold& coin = Tables().baseGold.at(Player().selectworld);
  icon->SetSprite(index == kCoinRow ? coin.sprImg_coin[BaseGold::kPriceDoubler] : row.Booster()._sprite);
  // The unlock text is filled in either way, but shows only while the row is locked.
  txtLock->node().SetActive(row.Locked());
  txtLock->SetText(UnlockText(row.Booster().level_unlock));
  PopupStack::instance->Open(node());
}

void ItemdetailNotBuy::Close() { PopupStack::instance->Close(node()); }

}  // namespace zaffrin
