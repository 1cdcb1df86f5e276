/*
 * Runs the upgrade scene: it lays a tile on each usable spot of the kitchen, takes payment and
 * keeps the save, progress bar and recommendations in step. A tile calls Pay, raises its items and
 * then calls AfterPurchase, which saves and redraws. Coins and gems spent gather in two totals
 * until ReportSpending sends them. The tiles and the popup reach this scene through its static
 * instance, so that must be set before they are used.
 */
#include "progression/upgrades/upgrade_control.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/upgrade_spot.h"
#include "map/gates/stage_progress.h"
#include "map/hub/counters.h"
#include "map/offers/offer_table.h"
#include "progression/upgrades/first_upgrade_lesson.h"
#include "progression/upgrades/upgrade_popup.h"
#include "progression/upgrades/upgrade_tile.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/purchases/purchases.h"
#include "services/top_up/gem_top_up.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {

ENGINE_DESCRIBE(UpgradeControl) {
  FIELD(indexUpgrade);
  FIELD(kitchen);
  FIELD(popUp);
  FIELD(tile_);
  FIELD(counters_);
  FIELD(progress_);
  FIELD(txtProgress_);
  FIELD(cheer_);
  FIELD(getmorecoin);
  FIELD(popupLock);
  FIELD(txtLock);
  OPTIONAL(scaleSpoon);
  HANDLER(OpenGetMoreSpoon);
  HANDLER(OpemGetMoreCoin);
  HANDLER(BuyGold);
  HANDLER(CloseUpgrade);
}

void UpgradeControl::OnCreate() {
  instance = this;
  SceneHub::current = this;
  Player().tutorial.recomendUpgrade = 0;
  AudioController::instance->ApplyMutes();
  PopupStack::instance->WhenEmpty(Guard([this] { CloseUpgrade(); }));
}

// The order matters. LayTiles fills the list that the rest walks, ShowRestaurant works out ads_,
// which each tile's Init compares with its own step, and the lesson needs tiles that are ready.
void UpgradeControl::OnStart() {
  LayTiles();
  ShowRestaurant();
  for (const auto& tile : itemUpgrades) tile->Init();
  OfferFirstUpgradeLesson();
}

void UpgradeControl::LayTiles() {
  const ListBaseUpgrade& tables = *Tables().FindRestaurant(kitchen->restaurant);
  for (const UpgradeSpot* spot : kitchen->node().GetAllInChildren<UpgradeSpot>()) {
    auto& tile = *tile_->Copy(*tile_->parent()).Get<ItemUpgrade>();
    // A copy that finds no item on its spot is never activated or listed, so it counts neither for
    // progress nor for fullness.
    if (!tile.Occupy(*spot, tables, indexUpgrade)) continue;
    tile.SetActive(true);
    itemUpgrades.push_back(&tile);
  }
}

void UpgradeControl::ShowRestaurant() {
  kitchen->Display(
      {.levels = User().dataUpgrade.dataUpgrades.at(indexUpgrade).info, .levelUnlock = User().levelSave.levelUnlock});
  GetLevelRecomment();

  int bought = 0;
  for (const auto& tile : itemUpgrades) bought += tile->item().Level();
  // Progress counts each tile's own item, not the linked ones, out of kTopUpgrade levels per tile.
  // Without tiles the bar is full, which also avoids a division by zero.
  const int all = std::ssize(itemUpgrades) * kTopUpgrade;
  progress_->SetFill(all == 0 ? 1 : static_cast<float>(bought) / all);
  txtProgress_->SetText(fmt::format("{}/{}", bought, all));
}

void UpgradeControl::GetLevelRecomment() {
  // Starts from the level after levelUnlock and drops to the lowest level advised by an item that
  // can still rise. With levelUnlock 6 it starts at 7; steps advised for 4 and 9 give 4, while a
  // lone 9 leaves it at 7 and marks nothing.
  ads_ = User().levelSave.levelUnlock + 1;
  for (const auto& tile : itemUpgrades) {
    const UpgradeItem& item = tile->AdvisingItem();
    if (!item.IsAtTop()) ads_ = std::min(ads_, item.Step().levelUpgrade);
  }
}

int UpgradeControl::Gold() const { return Player().Coin.at(Player().selectworld); }

int UpgradeControl::Spoon() const { return Player().Gem; }

bool UpgradeControl::Pay(int coins, int gems) {
  // Both balances are checked before either is touched, so a refusal leaves coins, gems and totals
  // as they were.
  if (Gold() < coins || Spoon() < gems) return false;
  Player().Coin.at(Player().selectworld) -= coins;
  Player().Gem -= gems;
  counters_->Bump(StringData::ItemCoin);
  totalGold += coins;
  totalSpoon_ += gems;
  return true;
}

void UpgradeControl::ReportSpending() {
  using COIN = MetricsControl::COIN;
  using GEM = MetricsControl::GEM;
  MetricsControl& metrics = *MetricsControl::instance;
  // Taking the total and zeroing it in one go lets CloseUpgrade, OnSceneLeave and OnQuit all call
  // this: a later call finds zero and sends nothing twice.
  if (const int coins = std::exchange(totalGold, 0)) {
    metrics.LogEventCoin(COIN::TYPE::_out, coins, "upgrade", COIN::TARGET::_upgrade, WorldLabel());
  }
  if (const int gems = std::exchange(totalSpoon_, 0)) {
    metrics.LogEventGem(GEM::TYPE::_out, gems, "upgrade_scence", GEM::TARGET::_upgrade,
                        fmt::format("world{}", Player().selectworld + 1));
  }
}

// Expects the tile to have raised its levels already, as they are saved first. ShowRestaurant must
// come before the loop, because one purchase can move ads_ and so change the mark on other tiles.
void UpgradeControl::AfterPurchase() {
  SaveLevels();
  if (Player().tutorial.firstopenshop == 0) Player().tutorial.firstopenshop = 1;
  ShowRestaurant();
  for (const auto& tile : itemUpgrades) tile->CheckRecomment();
  cheer_->Play("cheer");
  CountMission("upgrade_food", 1);
}

void UpgradeControl::SaveLevels() {
  DataUpgrade& upgrades = User().dataUpgrade.dataUpgrades.at(indexUpgrade);
  // Once set, isFull stays set, whatever the tiles say later. A restaurant without tiles counts as
  // full.
  upgrades.isFull |= std::ranges::all_of(itemUpgrades, [](const auto& tile) { return tile->CheckFull(); });
  User().SaveUpgrade(upgrades, indexUpgrade, Player().selectworld);
}

void UpgradeControl::OpenUnlock(const UpgradeItem& item) {
  PopupStack::instance->Open(*popupLock);
  // levelUnlock counts from 0 and players see levels from 1, so a stored 4 reads as level 5.
  txtLock->SetText(CustomLocalization::Format("reach_level", item.record().levelUnlock + 1));
}

void UpgradeControl::OpenGetMoreSpoon() { GetMoreSpoon::instance->Open(); }

void UpgradeControl::OpemGetMoreCoin() { PopupStack::instance->Open(*getmorecoin); }

void UpgradeControl::BuyGold(std::string pack) {
  AudioController::instance->ClickButton();
  const Offer& offer = FindOffer(pack);
  // Holds the offer by reference, so the offer has to outlive a purchase that finishes later.
  // Guard wraps the callback on that path because it uses this scene.
  const auto deliver = [this, &offer] {
    Grant(offer.rewards, {.placement = offer.placement, .icons = offer.icons});
    PopupStack::instance->Close(*getmorecoin);
  };
  // An offer without a gem price goes through Purchase, which gets the delivery as a callback. One
  // with a gem price is delivered right here, and only if the gems were spent.
  if (offer.gemPrice == 0) return Purchase(pack, Guard(deliver));
  if (SpendGems(offer.gemPrice, offer.placement, MetricsControl::GEM::TARGET::_buy_coin)) deliver();
}

void UpgradeControl::CloseUpgrade() {
  SaveLevels();
  ReportSpending();
  AudioController::instance->BackButton();
  LoadingControl::instance->Loading(WorldMapScene());
  MetricsControl::instance->LogEventUpgradeEnd(engine::SceneTime());
  MetricsControl::instance->LogUserProperties(Analytics::USER_PROPERTIES_TYPE::sort_currency_current, Gold());
  ReportGemBalance();
}

void UpgradeControl::ShowCredit(const Reward&) {
  // Any change of balance can alter what the open card may sell, so its price is redrawn too. With
  // no tile chosen, ShowPrice does nothing.
  counters_->Refresh();
  popUp->ShowPrice();
}

engine::Vec2 UpgradeControl::FlyTarget(const Reward& reward) {
  const engine::Node* counter = counters_->CounterOf(reward.kind);
  // A reward that has no counter flies to the scene's own node.
  return (counter ? *counter : node()).WorldPosition();
}

}  // namespace zaffrin
