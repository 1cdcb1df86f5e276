/*
 * Sells offers and opens their popups. Buy finds the row, takes money or gems, and calls Deliver,
 * which credits the rewards, ends the ads where the offer says so, applies the offer's own change
 * to the save and updates the menu. The remaining methods open and close the popups through the
 * shared popup stack.
 */
#include "map/offers/offers.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_table.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/purchases/purchases.h"
#include "services/top_up/gem_top_up.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

using OFFER = MetricsControl::OFFER;

void TakeStarterPack(const Offer&) { Player().buy_startpack = 1; }

void TakeBigStarterPack(const Offer& offer) {
  TakeStarterPack(offer);
  for (const Reward& reward : offer.rewards) {
    if (reward.IsOfCustomer()) User().dataCustomer.listCustomerDatas.at(reward.customer).unlocked = true;
  }
  CountMission("purchase_new_customer", 1);
}

/// The bundle's customers become the whole line-up.
void TakeCustomerBundle(const Offer& offer) {
  ListCustomerData& customers = User().dataCustomer;
  // Clearing comes first: the bundle's customers are then selected in a second pass, which a later
  // clearing would undo.
  for (CustomerData& customer : customers.listCustomerDatas) customer.selected = false;
  for (const Reward& reward : offer.rewards) customers.listCustomerDatas.at(reward.customer).selected = true;
  customers.buyBundleCustomer = true;
}

/// What an offer changes in the save beyond its rewards.
constexpr std::pair<std::string_view, void (*)(const Offer&)> kConsequences[] = {
    {"starter_pack", TakeStarterPack},
    {"starter_pack_big", TakeBigStarterPack},
    {"bundle_customer", TakeCustomerBundle},
    {"foodtruck_sale", [](const Offer&) { User().eventData.dataEventFoodTruck.buySale = true; }},
    {"foodcourt_sale", [](const Offer&) { User().eventData.dataEventFoodCourt.buySale = true; }},
};

void HandOver(const Offer& offer) {
  // Worked out once, before buyX2Gem is set, so that the whole offer is treated alike.
  const bool doubled = offer.doubles && DoubleGemsOnOffer();
  if (doubled) User().eventData.dataX2Gem.buyX2Gem = true;
  // Taken by value, because the amount may be doubled and the table's row must keep its own.
  for (Reward reward : offer.rewards) {
    const bool money = reward.kind == StringData::ItemGem || reward.kind == StringData::ItemCoin;
    // Doubling applies to each reward of the offer, not to gems alone: 50 gems and 2 items become
    // 100 and 4.
    if (doubled) reward.amount *= 2;
    const bool ownPlacement = reward.kind == StringData::ItemGem && !offer.gemPlacement.empty();
    // Gems use gemPlacement when the row has one. Otherwise gems and coins use placement, and the
    // other kinds use itemPlacement.
    Credit(reward, ownPlacement ? offer.gemPlacement : money ? offer.placement : offer.itemPlacement);
    FlyIcons(reward, {.icons = money ? offer.icons : reward.IsOfCustomer() ? 0 : offer.itemIcons});
  }
}

void ReportShown(std::string_view offer) {
  MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_show, offer, OFFER::TYPE::_sale, OFFER::IS_AUTO::_yes);
}

}  // namespace

ENGINE_DESCRIBE(MapOffers) {
  FIELD(startPackPbj);
  FIELD(bundlePack);
  FIELD(beautibundle);
  FIELD(objRemoveAds);
  FIELD(BigSale);
  FIELD(endBigSale);
  HANDLER(Buy);
  HANDLER(OpenStarterPack);
  HANDLER(ShowBundle);
  HANDLER(OpenPopupBeautiful);
  HANDLER(OpenPopupRemoveAds);
  HANDLER(CloseBigSale);
  HANDLER(OkEndBigSale);
}

void MapOffers::Buy(std::string id) {
  AudioController::instance->ClickButton();
  const Offer& offer = FindOffer(id);
  if (offer.gemPrice == 0) {
    // The popup stays open until the purchase reports back. The offer is captured by reference,
    // which holds because FindOffer returns a row of the table and not a temporary.
    return Purchase(id, Guard([this, &offer] {
                      PopupStack::instance->CloseTop();
                      Deliver(offer);
                    }));
  }
  // Closed before spending: when gems are short, SpendGems opens the top-up, and a CloseTop after
  // that would close the wrong popup.
  PopupStack::instance->CloseTop();
  if (SpendGems(offer.gemPrice, offer.placement, MetricsControl::GEM::TARGET::_buy_coin)) Deliver(offer);
}

void MapOffers::Deliver(const Offer& offer) {
  HandOver(offer);
  if (offer.noAds) {
    Player().removeads = 1;
    MetricsControl::instance->LogUserProperties(Analytics::USER_PROPERTIES_TYPE::durable_remove_ads, "yes");
  }
  // Matched by id, so renaming an offer in the table without renaming it in kConsequences would
  // drop its effect without an error. Offers that are not listed there change nothing more.
  for (const auto& [id, apply] : kConsequences) {
    if (id == offer.id) apply(offer);
  }
  // Comes last, when the save already holds everything that the purchase changed.
  Hub().menu->ShowHideBtnMenu();
}

void MapOffers::Present(engine::Node& popup) {
  DataPlayScenes->next = false;
  PopupStack::instance->Open(popup);
  AudioController::instance->ClickPopup();
}

void MapOffers::OpenStarterPack() {
  Present(*startPackPbj);
  ReportShown("starter_pack");
}

void MapOffers::ShowBundle() { Present(*bundlePack); }

void MapOffers::OpenPopupRemoveAds() { Present(*objRemoveAds); }

void MapOffers::OpenPopupBeautiful() {
  PopupStack::instance->Open(*beautibundle);
  ReportShown("bundle_customer");
}

void MapOffers::OpenBigSale() {
  // Set on opening, not on buying or closing, so a player who leaves with the popup open has still
  // had the sale.
  Player().showBigSale = 1;
  // The action handed to the stack closes the sale directly, without the question that
  // CloseBigSale puts on top.
  PopupStack::instance->Open(*BigSale, Guard([this] { PopupStack::instance->Close(*BigSale); }));
}

void MapOffers::CloseBigSale() { PopupStack::instance->Open(*endBigSale); }

void MapOffers::OkEndBigSale() {
  // The question lies over the sale, so it is closed first.
  PopupStack::instance->Close(*endBigSale);
  PopupStack::instance->Close(*BigSale);
}

}  // namespace zaffrin
