/*
 * Picks at most one hint at a time for the map and shows it at once or after a delay.
 * CheckShowtutorial tries the hearts first and then, in the first world, the third level, the
 * second level and the replay, stopping at the first that is due. PointAtSlotMachine is a separate
 * entry for the second world. The third level's hint leaves no saved mark, so it may return while
 * its condition holds; the others are marked and come once. Delayed steps look at the screen again
 * before they show anything.
 */
#include "map/lessons/map_lessons.h"

#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/lessons/hint.h"
#include "map/level_start/pop_up_select_map.h"
#include "map/world/map_controller.h"
#include "platform/store.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr char kHeartHintKey[] = "turheart";
constexpr char kThirdLevelCall[] = "InitTutorial1";
constexpr int kSecondLevel = 1;
constexpr int kThirdLevel = 2;
constexpr int kReplayLevel = 10;
constexpr double kThirdLevelSeconds = 3;
constexpr double kReplaySeconds = 0.5;
constexpr char kSlotMachineCall[] = "InitTutSlotmachine";
constexpr char kSlotMachineButton[] = "btn777";
/// The slot machine is taught in the second world, from its tenth level.
constexpr int kSlotMachineWorld = 1;
constexpr int kSlotMachineLevel = 9;
constexpr double kSlotMachineSeconds = 1;
/// The value of `show_slot_machine_ads_item` that leaves the slot machine out.
constexpr int kNoSlotMachine = 2;

}  // namespace

ENGINE_DESCRIBE(MapLessons) {
  FIELD(txtLife);
  FIELD(txtTime);
}

bool MapLessons::CheckShowtutorial() {
  if (!MapController::instance->IsWorldMap()) return false;
  if (ExplainHearts()) return true;
  return Player().selectworld == 0 && (PointAtThirdLevel() || PointAtSecondLevel() || OfferReplay());
}

bool MapLessons::ExplainHearts() {
  if (Lives::Full() || TutorialControl::IsShowing() || platform::Store().GetInt(kHeartHintKey) != 0) {
    return false;
  }
  // Marked before the hint is shown, so one that is cut short does not come back.
  platform::Store().SetInt(kHeartHintKey, 1);
  // This is the second step although it is written first: the hint on txtLife opens below, and its
  // action leads here to txtTime.
  const auto explainTimer = [this] {
    ShowHint({.txt = CustomLocalization::Get("tut_life1"),
              .spot = Spotlight::On(*txtTime, 1),
              .isFull = TapMode::kAnywhere});
  };
  ShowHint({.action = Guard(explainTimer),
            .txt = CustomLocalization::Get("tut_life2"),
            .spot = Spotlight::On(*txtLife, 0.9f),
            .isFull = TapMode::kAnywhere});
  return true;
}

bool MapLessons::PointAtThirdLevel() {
  // Levels count from 0, so 2 is the third level.
  if (User().levelSave.curKey != kThirdLevel || User().levelSave.indexLimit != 0) return false;
  DataPlayScenes->next = false;
  // Dropping the pending call first leaves a single timer when the map asks again within the three
  // seconds.
  CancelCall(kThirdLevelCall);
  CallAfter(
      kThirdLevelSeconds, [this] { InitTutorial1(); }, kThirdLevelCall);
  // True means scheduled, not shown: InitTutorial1 may still drop the hint, but the later ones
  // have already been passed over for this check.
  return true;
}

void MapLessons::InitTutorial1() {
  // A player who has moved on meanwhile needs no hint.
  if (!PopupStack::instance->Empty() || TutorialControl::IsShowing() || LoadingControl::IsShowing()) return;
  PointAtLevel(kThirdLevel, 1, {});
}

bool MapLessons::PointAtSecondLevel() {
  // A reference into the player's data, so setting it below is what marks the hint as given.
  int& shown = Player().tutorial.firstkey2;
  // PopUpSelectMap reads indexChil as the next tier counted from 1, so 1 means that no tier of
  // this level is won yet.
  if (shown != 0 || User().levelSave.saveMap[kSecondLevel].indexChil != 1) return false;
  shown = 1;
  PointAtLevel(kSecondLevel, 1, {.isFull = TapMode::kSpotlightClear});
  return true;
}

bool MapLessons::OfferReplay(engine::Vec2 posChar) {
  int& shown = Player().tutorial.firstkey1;
  // The value 2 means that the first tier is won and the second is next. Level 10 is the eleventh
  // on screen.
  if (shown != 0 || User().levelSave.saveMap[kReplayLevel].indexChil != 2) return false;
  shown = 1;
  // PointAtLevel clicks the level before it runs this, so the start popup is opening by now. Taps
  // are blocked for the wait before the next step, which points into that popup.
  const auto explainTiers = [this] {
    BlockTaps();
    CallAfter(kReplaySeconds, [this] { InitTutorialReplay(); });
  };
  PointAtLevel(kReplayLevel, 1.2f,
               {.action = Guard(explainTiers), .txt = CustomLocalization::Get("tut_rep"), .posChar = posChar});
  return true;
}

void MapLessons::InitTutorialReplay() {
  PopUpSelectMap& popup = *PopUpSelectMap::instance;
  // The popup may be closed or never have opened; its button would then be no place to point at,
  // so the tutorial ends here.
  if (!popup.activeSelf()) return TutorialControl::instance->Close();
  ShowHint({.action = [] { PopUpSelectMap::instance->Play(); },
            .txt = CustomLocalization::Get("tut_beat_tier2"),
            .spot = {popup.playButton->WorldPosition(), {2, 1}},
            .spot1 = Spotlight::On(popup.TierMarker(1), 1),
            .posChar = {-3, -1},
            .isHand = true});
}

bool MapLessons::PointAtSlotMachine() {
  if (!MapController::instance->IsWorldMap() || Player().selectworld != kSlotMachineWorld ||
      User().levelSave.levelUnlock < kSlotMachineLevel || Player().tutorial.tut_slotmachine != 0 ||
      RemoteConfigController::instance->show_slot_machine_ads_item == kNoSlotMachine) {
    return false;
  }
  CancelCall(kSlotMachineCall);
  CallAfter(
      kSlotMachineSeconds, [this] { InitTutSlotmachine(); }, kSlotMachineCall);
  return true;
}

void MapLessons::InitTutSlotmachine() {
  // Taught only when the button is there to be seen, and nothing else has opened meanwhile.
  if (!PopupStack::instance->Empty() || TutorialControl::IsShowing() || LoadingControl::IsShowing() ||
      !Hub().menu->IsShown(kSlotMachineButton)) {
    return;
  }
  // Set here and not when the call is scheduled, so a hint dropped by the test above can still
  // come on a later visit.
  Player().tutorial.tut_slotmachine = 1;
  ShowHint({.outside = [] { PopupStack::instance->Show("slot_machine"); },
            .txt = CustomLocalization::Get("tut_slotmachine1"),
            .spot = Spotlight::On(*Hub().menu->Button(kSlotMachineButton), 1),
            .posChar = {3, 0},
            .isFull = TapMode::kAnywhere});
}

void MapLessons::PointAtLevel(int level, float scale, TutorialStep step) {
  DataPlayScenes->next = false;
  MapController& map = *MapController::instance;
  // The map jumps before the spotlight is made, so it is made on a level already in view.
  map.JumpTo(map.Level(level).WorldPosition().x);
  // The capture takes the caller's action before the assignment replaces it, and runs it after the
  // click. It may be empty, as for the third level, hence the test.
  step.action = [level, then = step.action] {
    MapController::instance->Level(level).ClickMe();
    if (then) then();
  };
  step.spot = Spotlight::On(map.Level(level).node(), scale);
  step.isHand = true;
  ShowHint(std::move(step));
}

}  // namespace zaffrin
