/*
 * Pays a win, shows its results and offers, and leaves for the map. A win can enter at
 * ShowKittyBank, which may put the kitty bank's panel first, or at Init; both pay through PayOnce,
 * and Init then shows the panel through Open. Two members keep this to one result: `won_` holds
 * what was paid, so that a second call pays nothing, and `decided_` lets a single result open. The
 * offers go by the level the player had before the pay, so PayOnce notes it first.
 */
#include "level_ui/results/end_game_control.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/results/count_up.h"
#include "level_ui/results/outcome.h"
#include "offers/kitty_bank/kitty_window.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr int kDoubleFromLevel = 4;
constexpr int kRemoveAdsFromLevel = 10;
constexpr int kDoubleHintLevel = 9;
constexpr double kDoubleHintDelay = 3;
constexpr engine::Vec2 kDoubleSpot{1.5f, 1};

void ShowLine(CountUp& figure, int value, bool shown) {
  figure.node().parent()->SetActive(shown);
  if (shown) figure.Show(value);
}

}  // namespace

ENGINE_DESCRIBE(EndGameControl) {
  FIELD(win);
  FIELD(txtLevel_);
  FIELD(imgGoalMet_);
  FIELD(txtGoalMet_);
  FIELD(stars_);
  FIELD(txtCoin);
  FIELD(txtCombo);
  FIELD(txtItem);
  FIELD(txtAdsx2);
  FIELD(tagCoin);
  FIELD(tagGem);
  FIELD(itemKey);
  FIELD(itemTicket);
  FIELD(btn1);
  FIELD(txtCountDouble);
  FIELD(greatBT);
  FIELD(continueBT);
  FIELD(btnRemoveAds);
  FIELD(panelPiggyBank);
  FIELD(FullPiggyBank);
  FIELD(lose);
  FIELD(imgGoal_);
  FIELD(goalBar_);
  FIELD(txtGold);
  FIELD(lostHeart_);
  FIELD(loseChef_);
  FIELD(replay);
  FIELD(txtNamePause);
  FIELD(cells_);
  OPTIONAL(objBtnSpin);
  OPTIONAL(objBtnSugar);
  OPTIONAL(objBtnRovu);
  FIELD(winClip);
  FIELD(loseClip);
  HANDLER(SLM);
  HANDLER(Greate);
  HANDLER(Double);
  HANDLER(BuyRemoveAds);
  HANDLER(InitReplay);
  HANDLER(CloseReplay);
  HANDLER(OutSide);
  HANDLER(Replay);
  HANDLER(UpgradeBt);
}

// The first result to get here wins. `decided_` is set before the interstitial, so a second one
// arriving while the ad runs is turned away. Stopping the game, the panel, the back key and `body`
// wait until the ad is over.
void EndGameControl::Open(bool won, engine::Action body, bool noInterstitial) {
  if (std::exchange(decided_, true)) return;
  isWin = won;
  const auto show = [this, body] {
    engine::SetTimeScale(0);
    AudioController::instance->StopAudioBg();
    ShowPanel();
    PopupStack::instance->Push(node(), Guard([this] { Greate(); }));
    body();
  };
  AfterInterstitial(Guard(show), "end_game", noInterstitial);
}

void EndGameControl::PayOnce(int coin, int combo) {
  if (decided_ || won_) return;
  levelBeforeWin_ = Player().levelMax;
  NoteWeeklyEvent();
  // After the pieces held before it have been noted: they tell the pay how many gems fly.
  CountWeeklyWin();
  won_ = PayWin(coin, combo, indexEventRovu);
}

void EndGameControl::Init(int coin, int combo) {
  PayOnce(coin, combo);
  // Still empty when the level had already been lost, and then there is no win to show.
  if (!won_) return;
  // The interstitial and the offers go by the player's level before this win raised it.
  const bool too_new_for_ads = levelBeforeWin_ < RemoteConfigController::instance->level_ads_force;
  const auto show = [this, coin, combo] {
    gold = coin;
    _combo = combo;
    OfferDouble(levelBeforeWin_);
    btnRemoveAds->SetActive(levelBeforeWin_ >= kRemoveAdsFromLevel && Player().removeads == 0);
    ShowWeeklyIcon(true);
    ShowWinnings(*won_);
    engine::PlaySound(winClip);
  };
  Open(true, show, too_new_for_ads);
}

void EndGameControl::ShowKittyBank(int coin, int combo) {
  _coinEnd = coin;
  _comboEnd = combo;
  // The kitty bank is asked before the win raises the player's level.
  const bool kitty_bank = !decided_ && !won_ && CheckPiggyBank();
  PayOnce(coin, combo);
  // The win is paid by now, so the PayOnce inside Init does nothing. With a kitty bank, the same
  // Init comes later through EndKittyBank, with the figures kept above.
  if (!kitty_bank) return Init(coin, combo);
  const DataPiggyBank& bank = User().eventData.dataPiggyBank;
  node().SetActive(true);
  // Like any popup of a level it stops the game. It leaves by itself, so the back key waits for it.
  engine::SetTimeScale(0);
  PopupStack::instance->Push(*panelPiggyBank, [] {});
  FullPiggyBank->Play(bank.isFull ? "KittyBank_FullGemV2" : "KittyBank_getGemV2");
}

void EndGameControl::EndKittyBank() {
  panelPiggyBank->SetActive(false);
  Init(_coinEnd, _comboEnd);
}

void EndGameControl::ShowPanel() {
  win->SetActive(isWin);
  lose->SetActive(!isWin);
}

void EndGameControl::Close() {
  for (const auto& panel : {win, lose, replay}) panel->SetActive(false);
}

void EndGameControl::ShowWinnings(const Winnings& won) {
  txtLevel_->SetText(LevelTitle());
  imgGoalMet_->SetSprite(UIControl::instance->GoalIcon(BaseGold::kCoin));
  txtGoalMet_->SetText(fmt::format("{}/{}", gold, level().valueTarget));
  // Lights the first ones: 2 won lights stars 0 and 1.
  for (int i = 0; const auto& star : stars_) star->SetActive(i++ < won.stars);
  ShowLine(*txtCoin, won.coinLine, true);
  ShowLine(*txtCombo, won.combo, won.combo != 0);
  ShowLine(*txtItem, won.gems, won.gems > 0);
  // The tags go by the pieces held before this win: from 1 the coins, from 2 the gem as well.
  tagCoin->node().parent()->SetActive(indexEventRovu >= 1);
  tagCoin->SetText(fmt::format("+{}", won.streakCoins));
  tagGem->SetActive(indexEventRovu >= 2);
  itemKey->SetActive(won.key);
  itemTicket->SetActive(won.ticket);

  const bool more_to_play = User().GetNextLevel(Player().selectworld) != UserData::kNoLevel;
  continueBT->SetActive(more_to_play);
  greatBT->SetActive(!more_to_play);
}

void EndGameControl::OfferDouble(int levelMax) {
  const TuningValues& tuning = *RemoteConfigController::instance;
  const PublicData& player = Player();
  btn1->SetActive(player.countAdsx2Coin >= 1 && levelMax >= kDoubleFromLevel);
  const bool one_a_day = tuning.count_ads == 0 || tuning.count_ads == 1;
  txtCountDouble->SetActive(!one_a_day && tuning.show_remain_x2coin != 0 && tuning.infinity_ads_x2_coin == 0);
  txtCountDouble->SetText(fmt::format("{}: {}", CustomLocalization::Localize("remain"), player.countAdsx2Coin));
  // A 0 in show_tut_x2_coin is what lets the hint run, and the player's own flag keeps it to one
  // showing.
  if (tuning.show_tut_x2_coin == 0 && player.selectworld == 0 && level().level == kDoubleHintLevel &&
      player.tutorial.tutx2coin == 0) {
    StartRoutine(tutx2coin());
  }
}

engine::Routine EndGameControl::tutx2coin() {
  // Real seconds, because the results have stopped the game's clock.
  co_await engine::RealSeconds(kDoubleHintDelay);
  // The panel may have been hidden or left during the wait. The flag is set only past this check,
  // so a hint that did not open can still come another time.
  if (!btn1->activeInScene() || LoadingControl::IsShowing()) co_return;
  Player().tutorial.tutx2coin = 1;
  const auto close_hint = [] { TutorialControl::instance->Close(); };
  TutorialControl::instance->Init({.action = Guard([this, close_hint] {
                                     close_hint();
                                     Double();
                                   }),
                                   .outside = close_hint,
                                   .txt = CustomLocalization::Localize("tut_x2coin"),
                                   .spot = {btn1->WorldPosition(), kDoubleSpot},
                                   .posChar = {0, -1},
                                   .isHand = true});
}

void EndGameControl::Double() {
  if (!btn1->activeSelf()) return;
  // Cancels the hint if it is still waiting, so that it does not open over the ad or the doubled
  // figure.
  StopAllRoutines();
  const auto rewarded = [this] {
    // An ad restarts the clock, and the results need it stopped, unless the scene is already being
    // left.
    if (!LoadingControl::IsShowing()) engine::SetTimeScale(0);
    // ShowDoubled hides the button, so a second reward finds it hidden and pays nothing.
    if (btn1->activeSelf()) ShowDoubled(PayDoubleCoins(gold, _combo));
  };
  AdsControl::instance->WatchAd("ad_x2coin", Guard(rewarded));
}

void EndGameControl::ShowDoubled(int coins) {
  btn1->SetActive(false);
  ShowLine(*txtCombo, 0, false);
  ShowLine(*txtAdsx2, coins, true);
}

void EndGameControl::BuyRemoveAds() {
  AudioController::instance->ClickButton();
  Purchase("remove_ads", Guard([this] {
             // Also keeps the offer off later results, since Init shows it only while this is 0.
             Player().removeads = 1;
             MetricsControl::instance->LogUserProperties(Analytics::USER_PROPERTIES_TYPE::durable_remove_ads, "yes");
             btnRemoveAds->SetActive(false);
           }));
}

void EndGameControl::ToMap(bool next) {
  // Stored before anything else, so the choice is in place even if a weekly prize opens and the
  // scene is not left here.
  DataPlayScenes->next = next;
  engine::SetTimeScale(1);
  if (OpenWeeklyPrize()) return;
  UIControl::instance->LeaveFor(MapSceneOfLevel());
}

}  // namespace zaffrin
