/*
 * Runs the kitty bank's menu button, its popup and its sale from one saved record. CheckPiggyBank
 * gates the button, the opening and the purchase. It can itself open a window and move the tier,
 * so it runs before the tier is used. A successful purchase ends in Deliver, which pays the gems,
 * schedules the next window and refreshes the menu. The small component at the end plays sounds
 * for the results panel and hands that screen on.
 */
#include "offers/kitty_bank/piggy_bank.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/text/custom_localization.h"
#include "events/calendar/countdown.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/end_game_control.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/world/map_controller.h"
#include "offers/kitty_bank/kitty_window.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

using OFFER = MetricsControl::OFFER;

constexpr int kTopTier = 5;
constexpr int kGemIcons = 10;

// This is the saved record itself, not a copy, so a write through it changes the player's data.
DataPiggyBank& Bank() { return User().eventData.dataPiggyBank; }
bool HasTier() { return Bank().indexPiggyBank >= 1 && Bank().indexPiggyBank <= kTopTier; }

/// The store's name for the jar of a tier, which is also what analytics are told of it.
std::string Product(int tier) { return fmt::format("kittybank{}", tier); }

// A full jar sells whatever its count. Otherwise the count must reach the minimum: with a minimum
// of 100, 99 gems are refused and 100 accepted.
bool CanBeBought() { return Bank().isFull || Bank().countGem >= Bank().minGem; }

}  // namespace

ENGINE_DESCRIBE(PiggyBank) {
  FIELD(txtMinGem);
  FIELD(txtMaxGem);
  FIELD(txtGem);
  FIELD(txtPrice);
  FIELD(txtDes);
  FIELD(txtTime);
  FIELD(btnPlay);
  FIELD(btnBuy);
  FIELD(imglight);
  FIELD(popupInfo);
  FIELD(sliderGem);
  FIELD(slidertxt);
  FIELD(jar_);
  HANDLER(OpenPopupPiggyBank);
  HANDLER(BuyPiggyBank);
  HANDLER(PlayLevel);
  HANDLER(ClosePopup);
  HANDLER(OpenPopupinfo);
  HANDLER(ClosePopupInfo);
}

bool PiggyBank::ShowsButton() {
  // An empty jar drops its full flag here, because the icon, OpenFullJar and CanBeBought would
  // otherwise still obey it.
  if (Bank().countGem == 0) Bank().isFull = false;
  return CheckPiggyBank();
}

void PiggyBank::DressButton(engine::Node& button) {
  button.Find("icon")->Get<engine::Animator>()->Play(Bank().isFull ? "KittyBankIcon_Full" : "KittyBankIcon_normal");
}

std::string PiggyBank::ButtonCountdown() { return EventCountdownText(TimeLeft(Bank().timeEnd)); }

bool PiggyBank::OpenFullJar() {
  // These tests change nothing, so they come before CheckPiggyBank, which may open a window or
  // move the tier.
  if (!instance || !Hub().menu->IsShown("btnPiggyBank") || !Bank().isFull || Bank().isShowPopup) return false;
  if (!CheckPiggyBank()) return false;
  // While this mark stands, the test above keeps the jar from opening by itself again.
  Bank().isShowPopup = true;
  instance->OpenPopupPiggyBank();
  return true;
}

void PiggyBank::OpenPopupPiggyBank() {
  // The offer may have ended since the button was drawn. The tap then refreshes the menu and opens
  // nothing.
  if (!CheckPiggyBank()) return Withdraw();
  PopupStack::instance->Open(node());
  AudioController::instance->ClickPopup();
}

void PiggyBank::OnEnable() {
  const DataPiggyBank& bank = Bank();
  // The divisor is a float of at least 1, so a maximum of 0 cannot divide by zero. With a maximum
  // of 500, 200 gems fill the slider to 0.4 and a minimum of 150 puts the mark at 0.3.
  const float brim = std::max(bank.maxGem, 1);
  txtMinGem->SetNumber(bank.minGem);
  txtMaxGem->SetNumber(bank.maxGem);
  txtGem->SetNumber(bank.countGem);
  sliderGem->SetValue(bank.countGem / brim);
  slidertxt->SetValue(bank.minGem / brim);
  StartRoutine(RunTimeEvent(txtTime, bank.timeEnd));

  const bool buyable = CanBeBought();
  txtDes->SetKey(bank.isFull ? "des_piggyfull" : buyable ? "des_piggynotfull2" : "des_piggynotfull1");
  // A jar that could be bought but whose tier lies outside 1 to 5 shows neither button.
  btnBuy->SetActive(buyable && HasTier());
  btnPlay->SetActive(!buyable);
  imglight->SetActive(buyable);
  popupInfo->SetActive(false);
  if (buyable) txtPrice->SetText(PriceText(Product(bank.indexPiggyBank)));
  jar_->Play(bank.isFull ? "jar_full" : bank.countGem > 0 ? "jar_filling" : "jar_empty");
}

void PiggyBank::BuyPiggyBank() {
  AudioController::instance->ClickButton();
  Bank().isShowPopup = false;
  if (!CheckPiggyBank()) return Withdraw();
  // Tier and amount are tested after CheckPiggyBank, which may just have moved the tier. The
  // product is then named from the tier that results.
  if (!HasTier() || !CanBeBought()) return;
  // The popup takes no input until the store answers; Deliver or the failure callback turns it on
  // again.
  node().SetInteractive(false);
  Purchase(Product(Bank().indexPiggyBank), Guard([this] { Deliver(); }),
           Guard([this] { node().SetInteractive(true); }));
}

void PiggyBank::Deliver() {
  node().SetInteractive(true);
  DataPiggyBank& bank = Bank();
  // The name and the gem count are read before ScheduleAfterPurchase sets up the next tier, so the
  // grant and the report describe the jar that was sold.
  const std::string placement = Product(bank.indexPiggyBank);
  Grant({StringData::ItemGem, bank.countGem}, {.placement = placement, .icons = kGemIcons});
  MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_buy, placement, OFFER::TYPE::_sale, OFFER::IS_AUTO::_no);
  ScheduleAfterPurchase(bank);
  node().SetActive(false);
  Hub().menu->ShowHideBtnMenu();
}

void PiggyBank::Withdraw() {
  if (node().activeSelf()) node().SetActive(false);
  Hub().menu->ShowHideBtnMenu();
}

void PiggyBank::PlayLevel() {
  ClosePopup();
  // Only a world's map has the world's level nodes.
  if (!Hub().IsWorldMap() || !MapController::instance) return;
  const int unlocked = User().levelSave.levelUnlock;
  const int next = User().GetNextLevel(Player().selectworld);
  const int level = next == UserData::kNoLevel ? unlocked : next;
  const auto& nodes = MapController::instance->listItemSelectLevel.listItemSelecetlevel;
  // The index must lie inside the map's list and its entry must be set: a list of 20 allows 0 to
  // 19. Otherwise the popup has closed and no level opens.
  if (level < 0 || level >= std::ssize(nodes) || !nodes[level]) return;
  Hub().OpenNextLevel(unlocked);
}

void PiggyBank::ClosePopup() { PopupStack::instance->Close(node()); }

void PiggyBank::OpenPopupinfo() {
  AudioController::instance->ClickButton();
  popupInfo->SetActive(true);
}

void PiggyBank::ClosePopupInfo() {
  AudioController::instance->ClickPopup();
  popupInfo->SetActive(false);
}

ENGINE_DESCRIBE(AudioPiggyBank) {
  HANDLER(Diamond);
  HANDLER(DiamondFull);
  HANDLER(showAds);
}

void AudioPiggyBank::Diamond() { AudioController::instance->ClickDiamond(); }

void AudioPiggyBank::DiamondFull() { AudioController::instance->ClickDiamondFull(); }

void AudioPiggyBank::showAds() {
  // The exchange returns the old flag while setting it, so a repeated clip event stops here.
  if (std::exchange(shown_, true)) return;
  UIControl::instance->endGameControl->EndKittyBank();
}

}  // namespace zaffrin
