/*
 * Sells a fixed three of one item for gems in a dialog. Init fills the texts from the item's table
 * row and opens the popup, Buy pays through SpendGems before it grants anything, and Close runs
 * the caller's callback. Buy and Close work on the deal that Init stored, so Init has to come
 * first.
 */
#include "services/top_up/buy_item_control.h"

#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

constexpr int kItemsInDeal = 3;

}  // namespace

ENGINE_DESCRIBE(buyItemControl) {
  FIELD(txtNameItem);
  FIELD(txtDetail);
  FIELD(txtPrice);
  FIELD(txtSpoon);
  FIELD(imgItem);
  HANDLER(Buy);
  HANDLER(Close);
}

void buyItemControl::Init(ItemDeal deal) {
  deal_ = std::move(deal);
  const BaseBooster& item = Tables().baseBoosters.at(deal_.slot);
  txtNameItem->SetKey(item.title);
  txtDetail->SetKey(item._detail);
  txtPrice->SetNumber(item.price);
  imgItem->SetSprite(IconOf({deal_.slot}));
  PopupStack::instance->Open(node());
}

void buyItemControl::OnUpdate() { txtSpoon->SetNumber(Player().Gem); }

void buyItemControl::Buy() {
  const BaseBooster& item = Tables().baseBoosters.at(deal_.slot);
  // A refused payment leaves the dialog open with its deal untouched.
  if (!SpendGems(item.price, deal_.gemPlacement, MetricsControl::GEM::TARGET::_buy_item)) return;
  Grant({deal_.slot, kItemsInDeal}, {.icons = kItemsInDeal});
  MetricsControl::instance->LogEventBoost(deal_.itemPlacement, deal_.level, item._name, kItemsInDeal);
  Close();
}

void buyItemControl::Close() {
  PopupStack::instance->Close(node());
  // The callback is taken out of the deal before it runs, so a second Close does not run it again.
  if (const engine::Action closed = std::exchange(deal_.closed, {})) closed();
}

}  // namespace zaffrin
