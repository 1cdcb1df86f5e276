/*
 * Runs the shop popup: four kinds of page, of which one is active at a time, and the purchases
 * made on them. OpenShop picks the page and opens the popup, and OnEnable starts the clock that
 * CloseShop reports. Packs and ad removal go through Purchase, coins through gems or an ad; in
 * each case the goods are handed over only once the payment or the ad has succeeded. The booster
 * rows kept here also serve the map's gifts, which use the same indices, so reordering the rows
 * changes what a gift gives.
 */
#include "progression/map_shop/shop_control.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/shell/notices.h"
#include "events/calendar/event_manager.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_table.h"
#include "map/offers/offers.h"
#include "map/world/map_controller.h"
#include "progression/map_shop/free_gem.h"
#include "progression/map_shop/item_shop_boosts.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

using SHOP = MetricsControl::SHOP;

constexpr int kAdCoins = 50;
constexpr int kCoinIcons = 5;
constexpr float kCoinIconScale = 0.5f;
constexpr char kCoinPlacement[] = "shop_coin";
constexpr char kAdCoinPlacement[] = "ad_coin_shop";
constexpr char kRemoveAds[] = "remove_ads";

// In the order of `objShop`: OpenShop uses the page's index here without another check, so a new
// page needs a name too.
constexpr SHOP::ACTION_NAME kPageNames[] = {SHOP::ACTION_NAME::_pack_shop, SHOP::ACTION_NAME::_item_shop,
                                            SHOP::ACTION_NAME::_gem_shop, SHOP::ACTION_NAME::_coin_shop};

}  // namespace

ENGINE_DESCRIBE(ShopControl) {
  FIELD(toggle);
  FIELD(objShop);
  FIELD(itemBootsScroll);
  FIELD(itemShopBoosts);
  FIELD(detailItem);
  FIELD(itemdetailNotBuy);
  FIELD(price_coin);
  FIELD(get_coin);
  FIELD(coinAmounts);
  FIELD(coinPrices);
  FIELD(gemPacks);
  FIELD(gemAmounts);
  FIELD(Objx2);
  FIELD(ObjNormal);
  FIELD(btnRemoveAds);
  FIELD(buySound);
  HANDLER(OpenShop);
  HANDLER(CloseShop);
  HANDLER(BuyGold);
  HANDLER(BuyRemoveAds);
  HANDLER(BuyPack);
  HANDLER(OpenFreeGem);
  HANDLER(OpenInfoItem);
}

// The index must be below Rows(), as `at` throws otherwise.
ItemShopBoosts& ShopControl::Row(int index) const { return *itemShopBoosts.at(index); }

void ShopControl::OnEnable() {
  timeShop = engine::GameTime();
  ShowGemPage();
  // This loop and the next stop at the shorter list, so labels and values may differ in number.
  for (size_t row = 0; row < coinAmounts.size() && row < get_coin.size(); ++row)
    coinAmounts[row]->SetNumber(get_coin[row]);
  for (size_t row = 0; row < coinPrices.size() && row < price_coin.size(); ++row)
    coinPrices[row]->SetNumber(price_coin[row]);
}

// Shows what a pack pays right now: a first reward of 100 reads 200 while the gem event doubles
// it. Only the first reward of a pack is shown, and a pack with none reads 0.
void ShopControl::ShowGemPage() {
  const bool doubled = EventManager::instance && EventManager::instance->CheckX2Gem();
  index_Gem = doubled ? 2 : 1;
  Objx2->SetActive(doubled);
  ObjNormal->SetActive(!doubled);
  for (size_t pack = 0; pack < gemPacks.size() && pack < gemAmounts.size(); ++pack) {
    const Rewards& rewards = FindOffer(gemPacks[pack]).rewards;
    gemAmounts[pack]->SetNumber(rewards.empty() ? 0 : rewards.front().amount * index_Gem);
  }
  btnRemoveAds->SetActive(Player().removeads != 1);
}

void ShopControl::OpenShop(int index) {
  // An index outside the pages leaves the shop as it was.
  if (index < 0 || index >= std::ssize(objShop)) return;
  DataPlayScenes->next = false;
  for (int page = 0; page < std::ssize(objShop); ++page) {
    toggle.at(page)->SetActive(page == index);
    objShop[page]->SetActive(page == index);
  }
  AudioController::instance->ClickButton();
  // Asked before the popup opens, so that only a real opening is logged and not a change of page.
  if (!PopupStack::instance->IsOpen(node())) {
    MetricsControl::instance->LogEventShop(SHOP::ACTION_TYPE::_show, kPageNames[index], {});
  }
  PopupStack::instance->Open(node());
  // The doubling may have begun or ended since the shop was enabled.
  if (index == kGems) ShowGemPage();
}

void ShopControl::CloseShop() {
  PopupStack::instance->Close(node());
  // Counted from OnEnable and logged in whole seconds, so 12.6 is sent as 13.
  const double seconds = engine::GameTime() - timeShop;
  MetricsControl::instance->LogEventShop(SHOP::ACTION_TYPE::_end, {}, fmt::format("{:.0f}", seconds));
}

void ShopControl::BuyGemx2Success() { ShowGemPage(); }

void ShopControl::BuyPack(std::string id) {
  AudioController::instance->ClickButton();
  // The callback keeps a reference to this offer after the method has returned, so the entry must
  // stay in place until the purchase ends.
  const Offer& offer = FindOffer(id);
  Purchase(id, Guard([this, &offer] {
             // Delivered first, so that the balance reported next includes the pack's gems.
             Hub().offers->Deliver(offer);
             ReportGemBalance();
             // A doubling offer keeps the shop open and redraws the amounts; other packs close it.
             offer.doubles ? BuyGemx2Success() : CloseShop();
           }));
}

void ShopControl::BuyRemoveAds() {
  AudioController::instance->ClickButton();
  Purchase(kRemoveAds, Guard([this] {
             Hub().offers->Deliver(FindOffer(kRemoveAds));
             // Hidden here because ShowGemPage, which also decides this, does not run after this
             // purchase.
             btnRemoveAds->SetActive(false);
           }));
}

void ShopControl::BuyGold(int id) {
  AudioController::instance->ClickButton();
  const Delivery coins{.placement = kCoinPlacement, .icons = kCoinIcons, .scale = kCoinIconScale};
  // The id just past the last pack is the ad button: with 3 packs, 0 to 2 cost gems and 3 plays an
  // ad for 50 coins.
  if (id == std::ssize(get_coin)) {
    // `coins` is captured by copy, since the ad ends after this method has returned.
    const auto rewarded = [coins] {
      Grant({StringData::ItemCoin, kAdCoins}, coins);
      if (!MapController::instance->IsWorldMap()) {
        MetricsControl::instance->LogEventsInGame(MapController::instance->nameEvent,
                                                  MetricsControl::EVENTS::ACTION_NAME::_rewarded_video, {},
                                                  kAdCoinPlacement);
      }
    };
    return AdsControl::instance->WatchAd(kAdCoinPlacement, Guard(rewarded),
                                         Guard([] { NoAdsControl::instance->Init(); }));
  }
  // Both lists are checked, so a pack without a price or without an amount cannot be bought.
  if (id < 0 || id >= std::ssize(get_coin) || id >= std::ssize(price_coin)) return;
  // The coins are granted only after the gems have been taken.
  if (!SpendGems(price_coin[id], kCoinPlacement, MetricsControl::GEM::TARGET::_buy_coin)) return;
  Grant({StringData::ItemCoin, get_coin[id]}, coins);
  engine::PlaySound(buySound);
}

void ShopControl::OpenShopTutorial() {
  OpenShop(kBoosters);
  // The second row from the end gets the free deal: row 4 of 6. There must be at least two rows.
  Row(Rows() - 2).Init();
  itemBootsScroll->SetNormalized(0);
}

void ShopControl::OpenFreeGem() {
  AudioController::instance->ClickButton();
  FreeGem::OpenPopUpShowGemShop();
}

void ShopControl::OpenInfoItem(int index) {
  AudioController::instance->ClickButton();
  // An index without a row gives the click sound and nothing more.
  if (index >= 0 && index < Rows()) itemdetailNotBuy->Init(index);
}

}  // namespace zaffrin
