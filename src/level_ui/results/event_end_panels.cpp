/*
 * Ends a level that belongs to an event: a win raises the event's saved counter, an interstitial
 * may follow, and then one of two popups opens with time stopped. The base panel drives that
 * sequence. Derived panels supply the counter by reference through Progress(), so the increment
 * lands straight in the save.
 */
#include "level_ui/results/event_end_panels.h"

#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/level_reports.h"
#include "services/analytics/mission_counter.h"
#include "services/top_up/heart_top_up.h"

namespace zaffrin {
namespace {

constexpr int kCourtLevels = 15;
constexpr int kLevelsPerGift = 5;

}  // namespace

ENGINE_DESCRIBE(EventEndPanel) {
  FIELD(nameEvent);
  FIELD(popupWin);
  FIELD(popupLose);
  HANDLER(BackFoodCourt);
}

void EventEndPanel::Init(bool isWin) {
  // The exchange sets the flag and reads its old value in one step, so a repeated call can neither
  // count a second win nor spend a second life.
  if (std::exchange(decided_, true)) return;
  // A win counts at once, so that quitting during the interstitial keeps it.
  if (isWin) {
    ++Progress();
    User().SaveSoon();
  }
  AfterInterstitial(Guard([this, isWin] { Show(isWin); }), nameEvent, false);
}

void EventEndPanel::Show(bool isWin) {
  ReportAdInEvent(Analytics::Feature_EVENTS::ACTION_NAME::_interstitial, "force_ads_end_game");
  if (!isWin) Lives::Spend();
  popupWin->SetActive(isWin);
  popupLose->SetActive(!isWin);
  ShowProgress();
  engine::SetTimeScale(0);
  PopupStack::instance->Push(node(), Guard([this] { BackFoodCourt(); }));
}

void EventEndPanel::BackFoodCourt() { UIControl::instance->LeaveFor(MapSceneOfLevel()); }

ENGINE_DESCRIBE(UIFoodCourtEndGame) {
  INHERIT(EventEndPanel);
  FIELD(txtCountFlag);
  FIELD(slider);
  FIELD(selected);
  FIELD(gift);
}

int& UIFoodCourtEndGame::Progress() const { return User().eventData.dataEventFoodCourt.countFoodCourt; }

void UIFoodCourtEndGame::ShowProgress() {
  // The track stops at fifteen while the text keeps the raw count: 17 wins fill the slider and
  // still read 17.
  const int won = std::min(Progress(), kCourtLevels);
  slider->SetValue(static_cast<float>(won) / kCourtLevels);
  txtCountFlag->SetNumber(Progress());
  // At 5 wins the first gift still waits, and at 6 it shows as taken. `selected` needs at least as
  // many entries as `gift`, or at() throws.
  for (int i = 0; i < std::ssize(gift); ++i) {
    // A gift is collected on the map, so it shows as taken only from the level after it.
    const bool taken = won > (i + 1) * kLevelsPerGift;
    selected.at(i)->SetActive(taken);
    gift[i]->SetActive(!taken);
  }
}

ENGINE_DESCRIBE(UIHalloweenEndGame) {
  INHERIT(EventEndPanel);
  HANDLER(Replay);
}

int& UIHalloweenEndGame::Progress() const { return User().eventData.dataHalloween.level_index; }

void UIHalloweenEndGame::Replay() {
  if (!HasLifeOrOffer()) return;
  CountMission("play_level", 1);
  // This panel offers no booster choice, so the list is emptied before the same scene loads again.
  DataPlayScenes->listBoots = {};
  UIControl::instance->LeaveFor(engine::SceneName());
}

ENGINE_DESCRIBE(UILoveEventEndGame) { INHERIT(EventEndPanel); }

int& UILoveEventEndGame::Progress() const { return User().eventData.dataEventLove.level_index; }

}  // namespace zaffrin
