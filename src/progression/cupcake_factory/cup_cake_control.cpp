/*
 * Shows the factory on the map as locked, ready or waiting, and moves it between these states.
 * Init picks the state from the player's data. While a wait runs, a named routine compares the
 * stored end time with the clock and updates both the plate and the CupcakeUpgrade popup, then
 * turns the building to ready. Taps lead to the locked page or to that popup, which calls Collect
 * here after a successful collect. CupcakeUpgrade::instance must exist before Init runs, since it
 * is used unchecked.
 */
#include "progression/cupcake_factory/cup_cake_control.h"

#include "core/popups/popup_stack.h"
#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/text/custom_localization.h"
#include "map/gates/stage_progress.h"
#include "map/lessons/hint.h"
#include "map/world/map_controller.h"
#include "progression/cupcake_factory/cupcake_open.h"
#include "progression/cupcake_factory/cupcake_upgrade.h"
#include "progression/cupcake_factory/factory_rules.h"

namespace zaffrin {
namespace {

constexpr char kCoolDown[] = "CoolDown";
constexpr float kSpotlightRise = 0.4f;
constexpr float kSpotlightScale = 2;
constexpr engine::Vec2 kLessonBubble{-5, 1};

// A reference into the player's data, so assigning to it records the first opening; 0 means not
// opened yet.
int& Opened() { return Player().tutorial.opencakecup; }

}  // namespace

ENGINE_DESCRIBE(CupCakeControl) {
  FIELD(timeBox);
  FIELD(cupcakebox);
  FIELD(lighttray);
  FIELD(smallcupcake);
  FIELD(res);
  FIELD(open);
  FIELD(openFx);
  FIELD(timeTxt);
  FIELD(countTxt);
  FIELD(imgRes);
  HANDLER(Click);
  HANDLER(ClosePopUp);
  HANDLER(CallEndStarterPack);
}

// Reaching the target is enough: with a target of 23, 22 keys leave the factory locked and 23 open
// it.
bool CupCakeControl::Locked() const { return targetKey > static_cast<float>(Player().datalevel.at(0).curKey); }

std::vector<int> CupCakeControl::KeyLevels() { return LevelsHoldingKeys(); }

// There is no separate state to keep in step: the answer comes from the node that ShowTray
// switches.
bool CupCakeControl::Waiting() const { return timeBox->activeInScene(); }

void CupCakeControl::Init() {
  CupcakeUpgrade& hub = *CupcakeUpgrade::instance;
  const bool locked = Locked();
  imgRes->SetActive(locked);
  res->SetActive(!locked);
  hub.ShowLocked(locked);
  if (locked) return;
  hub.ShowStock();
  if (Opened() != 0) {
    open->SetActive(false);
    if (CupcakeReady()) return ShowReady();
    StartCoolDown();
    return;
  }
  ShowReady();
  open->SetActive(true);
  // An open popup would compete with the lesson, so it is left out here and CallEndStarterPack can
  // give it later. Opened stays 0 until then, which is what that method tests.
  if (!PopupStack::instance->Empty()) return;
  PointAtFactory(Guard([] {
    Opened() = 1;
    MapController::instance->MoveToPlayer();
  }));
}

void CupCakeControl::CallEndStarterPack() {
  if (targetKey > static_cast<float>(User().levelSave.curKey) || Opened() != 0) return;
  PointAtFactory({});
}

void CupCakeControl::PointAtFactory(engine::Action outside) {
  // The jump comes first, so the spotlight's position is read after the map has moved.
  MapController::instance->JumpTo(WorldPosition().x);
  ShowHint({.action = Guard([this] { OpenFromLesson(); }),
            .outside = std::move(outside),
            .txt = CustomLocalization::Localize("take_cupcake"),
            .spot = Spotlight::At(WorldPosition() + engine::Vec2{0, kSpotlightRise}, kSpotlightScale),
            .posChar = kLessonBubble,
            .isHand = true},
           /*staysOnOutside=*/true);
}

void CupCakeControl::OpenFromLesson() {
  open->SetActive(false);
  openFx->SetActive(true);
  // Set before Click, which would otherwise run its own first-opening branch. The return routine
  // starts after Click because it waits for the popup to be closed; started earlier, it could find
  // it not yet open and end at once.
  Opened() = 1;
  Click();
  StartRoutine(BackToPlayer());
}

// The lesson scrolled the map away to the factory, which stands beside the first levels; once its popup has closed, the
// map glides back to the level that the player had reached.
engine::Routine CupCakeControl::BackToPlayer() {
  const engine::Ref<engine::Node> popup = &CupcakeUpgrade::instance->node();
  // The popup and the map can both go away while the routine sleeps, so a missing popup also ends
  // the wait and the map is tested before use.
  co_await engine::Until([popup] { return !popup || !PopupStack::instance->IsOpen(*popup); });
  if (MapController::instance) MapController::instance->MoveToPlayer();
}

void CupCakeControl::Click() {
  DataPlayScenes->next = false;
  if (Locked()) return CupcakeOpen::instance->InitLock(KeyLevels());
  // A plain tap that opens the factory before any lesson has finished counts as the first opening
  // too.
  if (Opened() == 0) {
    open->SetActive(false);
    openFx->SetActive(true);
    Opened() = 1;
  }
  CupcakeUpgrade::instance->OpenPopUp();
}

// The caller must have stored the new end time already, because StartCoolDown reads it at once.
void CupCakeControl::Collect() {
  ShowTray(false);
  StartCoolDown();
}

void CupCakeControl::ClosePopUp() { CupcakeUpgrade::instance->ClosePopUp(); }

void CupCakeControl::StartCoolDown() {
  // Stopping the old routine keeps two countdowns from writing to the same texts. The new one
  // holds its own copy of the end time, so a later change to `timecupcake` takes effect only
  // through another call here.
  StopRoutine(kCoolDown);
  ShowTray(false);
  StartRoutine(CoolDown(Player().timecupcake), kCoolDown);
}

engine::Routine CupCakeControl::CoolDown(std::string timecupcake) {
  // The clock is read at each tick, so that a pause or a change of the clock does not leave the plate behind.
  while (IsAhead(timecupcake)) {
    const std::string left = ClockText(TimeLeft(timecupcake));
    timeTxt->SetText(left);
    CupcakeUpgrade::instance->ShowWait(left);
    co_await engine::Seconds(1);
  }
  ShowReady();
}

// The plate and the three tray parts are opposites, and switching them together keeps Waiting true
// to what is shown.
void CupCakeControl::ShowTray(bool shown) {
  timeBox->SetActive(!shown);
  for (const auto& part : {cupcakebox, lighttray, smallcupcake}) part->SetActive(shown);
}

void CupCakeControl::ShowReady() {
  ShowTray(true);
  countTxt->SetNumber(ClaimAmount(FactoryLevel()));
  CupcakeUpgrade::instance->ShowCollectable();
}

ENGINE_DESCRIBE(CheckCupCakeW2) {
  FIELD(anim);
  FIELD(cupCakeControl);
  HANDLER(CheckCupcake);
}

// The animation is chosen once per call, so a later change between waiting and ready needs another
// call.
void CheckCupCakeW2::CheckCupcake() {
  anim->Play(cupCakeControl->Waiting() ? "cupcake-carW2-idle2" : "cupcake-carW2-idle");
}

}  // namespace zaffrin
