/*
 * Runs the factory popup: collecting cupcakes free or early for gems, buying levels and switching
 * the automatic option. A collect passes from Collect through an interstitial step to TakeCollect,
 * which either grants the full amount or asks through CupcakeOpen whether to fill the remaining
 * room. Both ways end in Add, which grants the cupcakes, refreshes the texts and has
 * CupCakeControl restart its countdown. Payment and the new end time must therefore be settled
 * before Add is called.
 */
#include "progression/cupcake_factory/cupcake_upgrade.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/service_hooks.h"
#include "core/text/custom_localization.h"
#include "map/world/map_controller.h"
#include "progression/cupcake_factory/cup_cake_control.h"
#include "progression/cupcake_factory/cupcake_open.h"
#include "progression/cupcake_factory/factory_rules.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/gem_top_up.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using CUPCAKE = MetricsControl::CUPCAKE_HOUSE;
constexpr char kGemPlacement[] = "cupcake";

// Both callers stop on false, before they change the wait or grant anything.
bool PayEarlyCollect() {
  return SpendGems(kEarlyCollectGems, kGemPlacement, MetricsControl::GEM::TARGET::_upgrade_cupcake);
}

}  // namespace

ENGINE_DESCRIBE(CupcakeUpgrade) {
  FIELD(txttimeColect);
  FIELD(txtIndexCupcake);
  FIELD(listlevel);
  FIELD(objMaxUpgrade);
  FIELD(objNoMaxUpgrade);
  FIELD(btnCollectGem);
  FIELD(btnCollect);
  FIELD(txtClaimAmout);
  FIELD(txtclaimAmountNext);
  FIELD(txtPrice);
  FIELD(txtStorageLimit);
  FIELD(txtStoreLimitNext);
  FIELD(txtlevel);
  FIELD(txtIndexCollect);
  FIELD(tickAutoCupcake);
  FIELD(txtTimeBtnCupcake);
  FIELD(txtCountCupcake);
  FIELD(imgCupcakeIcon);
  FIELD(collectSound);
  HANDLER(Collect);
  HANDLER(BuyUpgrade);
  HANDLER(OnOffAutoCupcake);
  HANDLER(ClosePopUp);
  HANDLER(ClickButton);
}

// Goes through the building's own Click, so the button follows the same locked and first-opening
// rules as a tap on the map.
void CupcakeUpgrade::ClickButton() {
  AudioController::instance->ClickButton();
  if (CupCakeControl::instance) CupCakeControl::instance->Click();
}

void CupcakeUpgrade::OpenPopUp() {
  DataPlayScenes->next = false;
  PopupStack::instance->Open(node());
  AudioController::instance->ClickPopup();
  ChangeTextUpgrade();
  ChangeBtnCollect();
  ShowStock();
  txttimeColect->node().SetActive(!CupcakeReady());
}

void CupcakeUpgrade::ClosePopUp() { PopupStack::instance->Close(node()); }

// Besides the texts, this refreshes `claimAmount` and `storageLimit`, which TakeCollect relies on,
// and writes the level back to the player's data, where the logging reads it.
void CupcakeUpgrade::ChangeTextUpgrade() {
  lvcupcake = Player().levelcupcake = FactoryLevel();
  const bool top = lvcupcake >= kFactoryTopLevel;
  objNoMaxUpgrade->SetActive(!top);
  objMaxUpgrade->SetActive(top);
  claimAmount = ClaimAmount(lvcupcake);
  storageLimit = StoreLimit(lvcupcake);
  // The top level has no next one, so its amounts and price are looked up only below the top.
  if (!top) {
    claimAmountNext = ClaimAmount(lvcupcake + 1);
    storageLimitNext = StoreLimit(lvcupcake + 1);
    price = UpgradePrice(lvcupcake);
    txtClaimAmout->SetNumber(claimAmount);
    txtclaimAmountNext->SetNumber(claimAmountNext);
    txtStorageLimit->SetNumber(storageLimit);
    txtStoreLimitNext->SetNumber(storageLimitNext);
    txtPrice->SetNumber(price);
  }
  // Levels count from 0 but are shown from 1: level 2 reads as 3 and lights the markers 0, 1 and
  // 2.
  txtlevel->SetText(CustomLocalization::Get("level") + std::to_string(lvcupcake + 1));
  for (int i = 0; const auto& marker : listlevel) marker->SetActive(i++ <= lvcupcake);
  txtIndexCollect->SetText(fmt::format("+{}", claimAmount));
  tickAutoCupcake->SetActive(Player().newCupcake.isAutoCupcake);
}

// The buttons only mirror the wait; Collect asks CupcakeReady again and does not depend on which
// one was showing.
void CupcakeUpgrade::ChangeBtnCollect() {
  const bool ready = CupcakeReady();
  btnCollect->SetActive(ready);
  btnCollectGem->SetActive(!ready);
}

void CupcakeUpgrade::ShowStock() {
  txtIndexCupcake->SetText(fmt::format("{}/{}", CupcakeStock(), StoreLimit(FactoryLevel())));
  txtCountCupcake->SetNumber(CupcakeStock());
}

void CupcakeUpgrade::ShowWait(const std::string& left) {
  txtTimeBtnCupcake->SetText(left);
  txttimeColect->SetText(left);
}

void CupcakeUpgrade::ShowCollectable() {
  txtTimeBtnCupcake->SetKey("collect");
  txttimeColect->node().SetActive(false);
  ChangeBtnCollect();
}

// When unlocked, the button's text is left alone, because ShowWait or ShowCollectable sets it.
void CupcakeUpgrade::ShowLocked(bool locked) {
  txtCountCupcake->node().parent()->SetActive(!locked);
  if (locked) txtTimeBtnCupcake->SetKey("cupcake_factory");
}

void CupcakeUpgrade::Collect() {
  AudioController::instance->ClickButton();
  const bool paid = !CupcakeReady();
  // Too few gems and a full store are both turned away before the interstitial step, so the player
  // does not sit through it for nothing. No gems are taken yet.
  if (paid && Player().Gem < kEarlyCollectGems) return GetMoreSpoon::instance->Open();
  if (CupcakeStock() >= StoreLimit(FactoryLevel())) return CupcakeOpen::instance->Full();
  AfterInterstitial(Guard([this, paid] { TakeCollect(paid); }), "colect_cupcake",
                    RemoteConfigController::instance->show_ads_collect_cupcake == 0);
}

void CupcakeUpgrade::TakeCollect(bool paid) {
  ChangeTextUpgrade();
  // With 20 in stock, a claim of 10 and a limit of 25, the sum of 30 opens the question instead;
  // with 15 in stock the sum is exactly 25 and the whole claim is granted. The question comes
  // before payment, so declining it costs nothing.
  if (CupcakeStock() + claimAmount > storageLimit) {
    return CupcakeOpen::instance->ganFull(Guard([this] { FillToLimit(); }));
  }
  if (paid && !PayEarlyCollect()) return;
  // Must come before Add, whose call to CupCakeControl::Collect copies this time into the
  // countdown.
  Player().timecupcake = TimeStringIn(kFactoryWait);
  Add(claimAmount);
}

void CupcakeUpgrade::FillToLimit() {
  // Whether it is paid for depends on the wait, whichever button showed when the page opened.
  const bool paid = !CupcakeReady();
  // Worked out afresh, since the stock may have changed while the question was open. A stock of 20
  // and a limit of 25 leave room for 5; with no room left, the method ends before any gems are
  // spent.
  const int room = StoreLimit(FactoryLevel()) - CupcakeStock();
  if (room <= 0) return;
  if (paid && !PayEarlyCollect()) return;
  // Only a free fill starts a new wait. After a paid one the stored end time stands, and the
  // countdown resumes with what is left of it.
  if (!paid) Player().timecupcake = TimeStringIn(kFactoryWait);
  Add(room);
}

void CupcakeUpgrade::Add(int cupcakes) {
  Grant({StringData::ItemCupCake, cupcakes}, {.to = imgCupcakeIcon->WorldPosition(), .icons = cupcakes});
  engine::PlaySound(collectSound);
  txttimeColect->node().SetActive(true);
  // Follows Grant so that the stock is read after the cupcakes were added.
  ShowStock();
  ChangeBtnCollect();
  // A map without a factory has no CupCakeControl, and then there is no countdown to restart.
  if (CupCakeControl::instance) CupCakeControl::instance->Collect();
  LogCollect();
}

void CupcakeUpgrade::LogCollect() {
  if (!MapController::instance->IsWorldMap()) {
    MetricsControl::instance->LogEventsInGame(
        MapController::instance->nameEvent, MetricsControl::EVENTS::ACTION_NAME::_interstitial, {}, "collect_cupcake");
  }
  MetricsControl::instance->LogEventCupCake(CUPCAKE::ACTION_NAME::_collect, Player().levelcupcake,
                                            CUPCAKE::IS_EVENT::_no);
}

// The price belongs to the step from the current level to the next, the same one ChangeTextUpgrade
// displays. A failed payment leaves the level as it was.
void CupcakeUpgrade::BuyUpgrade() {
  const int level = FactoryLevel();
  if (level >= kFactoryTopLevel) return;
  if (!SpendGems(UpgradePrice(level), kGemPlacement, MetricsControl::GEM::TARGET::_upgrade_cupcake)) return;
  AudioController::instance->ClickUpgrade();
  Player().levelcupcake = level + 1;
  // Runs after the new level is stored, because it reads the level again. ShowStock follows since
  // the limit after the slash depends on the level as well.
  ChangeTextUpgrade();
  ShowStock();
  MetricsControl::instance->LogEventCupCake(CUPCAKE::ACTION_NAME::_upgrade, Player().levelcupcake,
                                            CUPCAKE::IS_EVENT::_no);
}

void CupcakeUpgrade::OnOffAutoCupcake() {
  AudioController::instance->ClickButton();
  // A reference into the player's data, so the flip below is itself the write, and the tick then
  // shows that same value.
  bool& automatic = Player().newCupcake.isAutoCupcake;
  automatic = !automatic;
  tickAutoCupcake->SetActive(automatic);
}

}  // namespace zaffrin
