/*
 * Runs the food truck event's popup: it picks a page, draws the trucks and rewards, starts levels
 * and pays for finished trucks. Progress lives in the save, and the methods take a fresh TruckRun
 * snapshot of it instead of keeping a copy. Open draws a list of trucks if there is none and puts
 * the popup on the stack; OnEnable then tries the reward page, the reset page and the truck page
 * in that order. Play leads to the truck's map and, once there, into StartLevel. Claim pays, moves
 * the saved run on and closes the popup.
 */
#include "events/food_truck/event_food_truck.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/food_truck_table.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/world/event_progress.h"
#include "map/world/map_controller.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/top_up/heart_top_up.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using EventAction = MetricsControl::EVENTS::ACTION_NAME;

constexpr char kTruckMap[] = "selectmapFoodTruck";
constexpr char kTruckPlacement[] = "food_truck";
constexpr int kBaseGems = 10;
constexpr int kGemsPerTruck = 5;
constexpr int kHeartMinutes = 15;
constexpr double kNextTruckSeconds = 1;
/// A finished run's next window opens no sooner than this.
constexpr int kDaysBeforeNextRun = 3;

// The reward boxes, in order.
enum Box { kGems, kHearts, kFirstBooster, kSecondBooster };

DataEventFoodTruck& Run() { return User().eventData.dataEventFoodTruck; }

// Place counts from 0, so the five trucks of a run pay 10, 15, 20, 25 and 30 gems.
int GemsOf(const TruckRun& run) { return run.place * kGemsPerTruck + kBaseGems; }

/// What the current truck pays, box by box.
Rewards RewardOf(const TruckRun& run, const DataFoodTruck& truck) {
  // The order has to match Box and the cells of itemBoxReward and itemBoxNew, which are filled by
  // the same index.
  return {{StringData::ItemGem, GemsOf(run)},
          {StringData::ItemInfinitHeart, kHeartMinutes},
          {KindOfFlyIcon(truck.itemReward1), 1},
          {KindOfFlyIcon(truck.itemReward2), 1}};
}

// Null both when no table has been made yet and when the save names no truck with levels, so
// callers need one test for both.
const DataFoodTruck* CurrentTruck() {
  const auto& table = *DataFoodTruckControll::instance;
  return table ? table->Current() : nullptr;
}

bool OnTruckMap() { return engine::SceneName() == kTruckMap; }

}  // namespace

ENGINE_DESCRIBE(EventFoodTruck) {
  FIELD(popupthuong);
  FIELD(popupReward);
  FIELD(popupReset);
  FIELD(imgTruckPopup);
  FIELD(imgSelectCar);
  FIELD(itemBoxReward);
  FIELD(itemBoxNew);
  FIELD(sprTruck);
  FIELD(sprTruckBlack);
  FIELD(truckScale);
  FIELD(imgTruckReset);
  FIELD(imgTruckReward);
  FIELD(btnPlayGame);
  FIELD(btnClaim);
  FIELD(txtTime);
  HANDLER(ClickTruck);
  HANDLER(ClickGift);
  HANDLER(GotoFoodTruckScene);
  HANDLER(PlayGame);
  HANDLER(StartOver);
  HANDLER(Claim);
  HANDLER(CloseStartOver);
  HANDLER(Close);
}

void EventFoodTruck::Open() {
  if (!instance) return;
  // With an empty list TruckRun::Now leaves drawn false, Current returns null and no level could
  // start, so the draw comes before the popup opens.
  if (Run().listRoundTruck.empty()) EventManager::RandomTruck();
  PopupStack::instance->Open(instance->node());
}

bool EventFoodTruck::ShowsButton() {
  const bool shown = Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing &&
                     EventManager::Runs(EventState::FoodTruck);
  if (auto& table = *DataFoodTruckControll::instance) table->isEvent = shown && OnTruckMap();
  return shown;
}

std::string EventFoodTruck::ButtonCountdown() { return EventCountdownText(TimeLeft(Run().timeEnd)); }

bool EventFoodTruck::OpenOnEntry() {
  DataEventFoodTruck& saved = Run();
  // The flag is read and set in one step, but behind the button test, so an entry without the
  // button does not use up the first showing.
  if (Hub().menu->IsShown("btnFoodTruck") && !std::exchange(saved.showPopup, true)) {
    Open();
    return true;
  }
  if (!OnTruckMap() || !EventManager::Runs(EventState::FoodTruck)) return false;
  if (!saved.isLose && !TruckRun::Now().Won()) return false;
  Open();
  return true;
}

void EventFoodTruck::OnEnable() {
  canClickTruck = true;
  StartRoutine(RunTimeEvent(txtTime, Run().timeEnd));
  // A won truck goes first and returns, because ClickGift sets both buttons itself and the lines
  // below would swap Claim for Play again.
  if (TruckRun::Now().Won()) return ClickGift();
  btnPlayGame->SetActive(true);
  btnClaim->SetActive(false);
  if (OnTruckMap() && Run().isLose) {
    ShowPage(popupReset);
    return ChangeTruckReset();
  }
  ClickTruck();
}

void EventFoodTruck::ShowPage(const engine::Ref<engine::Node>& page) {
  for (const auto& each : {popupthuong, popupReward, popupReset}) each->SetActive(each == page);
}

// Play and Claim are left as they are here; OnEnable and ClickGift set them.
void EventFoodTruck::ClickTruck() {
  // Tests the saved number itself, since TruckRun clamps place to 4 and would hide a value past
  // the last truck.
  if (Run().roundTruck >= TruckRun::kTrucks) return;
  ShowPage(popupthuong);
  ChangeTruck();
  ChangeIconReward();
}

void EventFoodTruck::ClickGift() {
  const bool won = TruckRun::Now().Won();
  ShowPage(popupReward);
  ChangeIconReward();
  btnPlayGame->SetActive(!won);
  btnClaim->SetActive(won);
}

void EventFoodTruck::ChangeTruck() {
  // Claim clears this flag after the last truck, so the pictures do not change to the newly drawn
  // run until OnEnable sets it again.
  if (!canClickTruck) return;
  const TruckRun run = TruckRun::Now();
  const std::vector<int>& trucks = Run().listRoundTruck;
  for (int place = 0; place < std::ssize(imgTruckPopup) && place < std::ssize(trucks); ++place) {
    engine::Image& picture = *imgTruckPopup[place];
    const int truck = trucks[place];
    if (truck >= 0 && truck < std::ssize(sprTruck)) picture.SetSprite(sprTruck[truck]);
    // With place 2, pictures 0 and 1 get the default tint at scale 1, picture 2 the default tint
    // at truckScale, and 3 and 4 the tint of trucks to come at scale 1.
    picture.node().SetTint(place > run.place ? sprTruckBlack : engine::Color{});
    picture.node().SetScale(place == run.place ? truckScale : 1);
  }
  if (run.place < std::ssize(imgTruckPopup)) {
    const engine::Vec2 over = imgTruckPopup[run.place]->WorldPosition();
    // The marker moves sideways and keeps its own height.
    imgSelectCar->SetWorldPosition({over.x, imgSelectCar->WorldPosition().y});
  }
}

void EventFoodTruck::ChangeIconReward() {
  const DataFoodTruck* truck = CurrentTruck();
  if (!truck) return;
  const Rewards rewards = RewardOf(TruckRun::Now(), *truck);
  for (const auto* boxes : {&itemBoxReward, &itemBoxNew}) {
    for (int box = 0; box < std::ssize(*boxes) && box < std::ssize(rewards); ++box) {
      engine::Node& cell = *(*boxes)[box];
      cell.Find("icon")->Get<engine::Image>()->SetSprite(IconOf(rewards[box]));
      cell.Find("amount")->Get<engine::Text>()->SetText(AmountText(rewards[box]));
    }
  }
  const TruckRun run = TruckRun::Now();
  // TruckRun keeps truck at 0 or above, so the upper bound is the one left to test.
  if (imgTruckReward && run.truck < std::ssize(sprTruck)) imgTruckReward->SetSprite(sprTruck[run.truck]);
}

void EventFoodTruck::ChangeTruckReset() {
  const TruckRun run = TruckRun::Now();
  if (run.truck < std::ssize(sprTruck)) imgTruckReset->SetSprite(sprTruck[run.truck]);
}

void EventFoodTruck::GotoFoodTruckScene() {
  // PlayGame makes the click sound itself, so this branch leaves before the one below.
  if (OnTruckMap()) return PlayGame();
  AudioController::instance->ClickButton();
  LoadingControl::instance->Loading(kTruckMap);
}

void EventFoodTruck::PlayGame() {
  AudioController::instance->ClickButton();
  StartLevel();
}

// StartLevel reads the level from the save, so levelIndex has to be 0 before PlayGame runs. The
// place in the run is kept: trucks already paid for are not played again.
void EventFoodTruck::StartOver() {
  Run().isLose = false;
  Run().levelIndex = 0;
  PlayGame();
}

void EventFoodTruck::StartLevel() {
  const TruckRun run = TruckRun::Now();
  // A truck whose levels are all won waits for its Claim, and an event that has ended has no level to give.
  if (!run.CanPlay()) return;
  if (!HasLifeOrOffer()) return;
  // CanPlay has already found the table and its current truck, so both are used without another
  // test.
  DataFoodTruckControll& table = **DataFoodTruckControll::instance;
  const DataFoodTruck& truck = *table.Current();
  DataPlayScenes->isTest = false;
  DataPlayScenes->listBoots = {};
  DataPlayScenes->level = run.level;
  // Truck 3 gives "FoodTruck3", the same key that the table's constructor uses to look up its
  // levels.
  DataPlayScenes->typeWorld = "FoodTruck" + std::to_string(run.truck);
  LoadingControl::instance->Loading(EventLevelScene(truck.baseMapFoodTruck, run.level));
  CountMission("play_level", 1);
  // Analytics have always filed the truck's level entries under the food court.
  MetricsControl::instance->LogEventsLevel(kFoodCourtMap, EventAction::_level_enter, run.level,
                                           table.GetNameRes(run.truck));
  ++table.countlevelPlay;
}

void EventFoodTruck::Claim() {
  const TruckRun run = TruckRun::Now();
  const DataFoodTruck* truck = CurrentTruck();
  if (!run.Won() || !truck) return;
  DataEventFoodTruck& saved = Run();
  // The run moves on first, so that no second tap can find the reward still due.
  saved.levelIndex = 0;
  // Lets OpenOnEntry open the popup by itself once more, for the next truck or the next run.
  saved.showPopup = false;
  // Works from the snapshot taken before the save changed, so the finished truck sets the amount:
  // 20 gems at place 2.
  const Rewards rewards = RewardOf(run, *truck);
  for (int box = 0; box < std::ssize(rewards); ++box) {
    Grant(rewards[box], {.placement = kTruckPlacement, .from = itemBoxNew.at(box)->WorldPosition()});
  }
  if (run.place < TruckRun::kTrucks - 1) {
    saved.roundTruck = run.place + 1;
    CallAfter(kNextTruckSeconds, [this] { ClickTruck(); });
  } else {
    // The fifth truck ends the run, so the place returns to 0 and a new list is drawn now, ahead
    // of the next window.
    saved.roundTruck = 0;
    saved.listRoundTruck.clear();
    EventManager::RandomTruck();
    // Counted from the start of the day: a claim on Monday afternoon gives the start of Thursday,
    // which is less than 72 hours away.
    saved.timeStart = TimeToString(DayStart(Now() + std::chrono::days(kDaysBeforeNextRun)));
    if (EventManager::instance) EventManager::instance->eventState = EventState::None;
    canClickTruck = false;
  }
  MetricsControl::instance->LogEventsLevel(kTruckPlacement, EventAction::_collect_reward, {}, {});
  Close();
  if (MapController::instance && MapController::instance->nameEvent == kFoodTruckMap)
    MapController::instance->LoadEvent();
  Hub().menu->ShowHideBtnMenu();
}

// Turning the offer down clears the loss but leaves levelIndex as saved, unlike StartOver.
void EventFoodTruck::CloseStartOver() {
  Run().isLose = false;
  Close();
}

void EventFoodTruck::Close() { PopupStack::instance->Close(node()); }

ENGINE_DESCRIBE(Gift) {
  HANDLER(ClickGift);
  HANDLER(ClickTruck);
}

void Gift::ClickGift() {
  // Open comes first because it draws a missing run, without which there is no truck whose reward
  // could be shown.
  EventFoodTruck::Open();
  if (EventFoodTruck::instance) EventFoodTruck::instance->ClickGift();
}

void Gift::ClickTruck() {
  EventFoodTruck::Open();
  if (EventFoodTruck::instance) EventFoodTruck::instance->ClickTruck();
}

}  // namespace zaffrin
