/*
 * Draws the truck's track and settles the end of its level. Init fixes the outcome and saves a
 * win, Show puts up the panel after the interstitial step, and then either Continue reports the
 * result and leaves for the map, or KeepPlaying takes a loss back. decided_ and leaving_ guard
 * this order against repeated calls, and the saved truck record carries the outcome between
 * levels.
 */
#include "events/food_truck/change_truck.h"

#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "events/food_truck/food_truck_table.h"
#include "level/game_manager.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/level_reports.h"
#include "level_ui/rescue/rescue_offer.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using EventReport = MetricsControl::EVENTS;

constexpr char kEndPlacement[] = "food_truck";
constexpr char kAdPlacement[] = "food_truck_event";

enum Mark { kCurrent, kPassed, kAhead };

DataEventFoodTruck& TruckRecord() { return User().eventData.dataEventFoodTruck; }

std::string TruckScene(const TruckRun& run) {
  const auto& table = *DataFoodTruckControll::instance;
  return table ? table->GetNameRes(run.truck) : std::string();
}

}  // namespace

ENGINE_DESCRIBE(ChangeTruck) {
  FIELD(imgTruck);
  OPTIONAL(imgTruckLose);
  FIELD(imgLevel);
  FIELD(sprLevel);
  FIELD(sprTruck);
  FIELD(imgSelect);
  FIELD(gift);
  OPTIONAL(popupWin);
  OPTIONAL(popupLose);
  HANDLER(Continue);
  HANDLER(KeepPlaying);
}

void ChangeTruck::Init(bool isWin) {
  if (std::exchange(decided_, true)) return;
  // Taken before a win changes the saved level, because Show and Continue still need the level
  // just played.
  played_ = TruckRun::Now().level;
  // A win moves the truck on at once, so that quitting before Continue keeps it.
  if (isWin) {
    DataEventFoodTruck& saved = TruckRecord();
    saved.isLose = false;
    // Winning the last level leaves the index at kLevels, one past the last mark on the track.
    saved.levelIndex = std::min(played_ + 1, TruckRun::kLevels);
    User().SaveSoon();
  }
  AfterInterstitial(Guard([this, isWin] { Show(isWin); }), kAdPlacement, false);
}

void ChangeTruck::QuitFromPause() {
  if (decided_) return;
  // Tells KeepPlaying to go back to the pause menu and not to the rescue offer.
  fromPause_ = true;
  Init(false);
}

void ChangeTruck::Show(bool isWin) {
  ReportAdInEvent(EventReport::ACTION_NAME::_interstitial, "force_ads_end_game");
  const TruckRun run = TruckRun::Now();
  DrawTrack(isWin ? played_ + 1 : played_);
  if (!isWin) {
    if (run.truck < std::ssize(sprTruck)) imgTruckLose->SetSprite(sprTruck[run.truck]);
    // The loss is in the record while the panel is still up, not only once Continue is pressed;
    // KeepPlaying clears it again.
    TruckRecord().isLose = true;
  }
  popupWin->SetActive(isWin);
  popupLose->SetActive(!isWin);
  engine::SetTimeScale(0);
  PopupStack::instance->Push(node(), Guard([this, isWin] { Continue(isWin ? "win" : "lose"); }));
}

void ChangeTruck::Change() { DrawTrack(TruckRun::Now().level); }

void ChangeTruck::DrawTrack(int level) {
  const TruckRun run = TruckRun::Now();
  if (run.truck < std::ssize(sprTruck)) imgTruck->SetSprite(sprTruck[run.truck]);
  for (int mark = 0; mark < std::ssize(imgLevel); ++mark) {
    imgLevel[mark]->SetSprite(sprLevel.at(mark == level ? kCurrent : mark < level ? kPassed : kAhead));
  }
  // Past the last level there is no mark to point at, so the pointer moves under the gift. Only
  // its x changes.
  const engine::Node& under = level < std::ssize(imgLevel) ? imgLevel[level]->node() : *gift;
  imgSelect->SetPosition({under.position().x, imgSelect->position().y});
}

void ChangeTruck::Continue(std::string result) {
  // Setting leaving_ on the first pass keeps a second press from spending another stamina or
  // reporting the level twice.
  if (!decided_ || std::exchange(leaving_, true)) return;
  const TruckRun run = TruckRun::Now();
  const bool won = result == "win";
  if (!won) {
    TruckRecord().isLose = true;
    Lives::Spend();
  }
  MetricsControl::instance->LogEventsInGame(kEndPlacement, EventReport::ACTION_NAME::_level_finish, {}, {}, played_,
                                            TruckScene(run),
                                            won ? EventReport::RESULT::_win : EventReport::RESULT::_lose);
  UIControl::instance->LeaveFor(MapSceneOfLevel());
}

void ChangeTruck::KeepPlaying() {
  // Once Continue has run, the loss is paid for and can no longer be taken back.
  if (leaving_) return;
  TruckRecord().isLose = false;
  // Opens Init again, so that the resumed level can end a second time.
  decided_ = false;
  SetActive(false);
  if (std::exchange(fromPause_, false)) return;
  UIControl::instance->notiEndGame->Init(GameManager::instance->indexEndGame());
}

}  // namespace zaffrin
