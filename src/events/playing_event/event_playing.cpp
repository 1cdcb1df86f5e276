/*
 * Runs the popup of a chain of fifteen mission levels with a gift at every fifth. The count, the
 * mission's level and the broken-chain flag live in the save; OnEnable picks the reset, normal or
 * end page from them, and ChangeAnim works out which chests are ready. ClickGift shows what a
 * ready chest holds, while CollectGift opens a gift, wipes the chain and sets the next start. Go
 * and StartOver close the popup and pass a click to the mission's node on the world map.
 */
#include "events/playing_event/event_playing.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/gift_chest.h"
#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_view.h"
#include "map/world/map_controller.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr int kMissionsPerGift = 5;
constexpr double kHintSeconds = 3;
/// After its gift is taken, the challenge stays shut this long, and then until its next window opens.
constexpr std::chrono::days kRest{3};
constexpr int kNoMission = -1;
constexpr char kChallengeBox[] = "Event_Playing";

DataEventPlaying& Challenge() { return User().eventData.dataEventPlaying; }

/// Missions done, as far as the chests and the bar go.
int Done() { return std::clamp(Challenge().index_mission, 0, EventPlaying::kMissions); }

/// The gift that this many missions have opened, or -1.
int GiftReached(int missions) { return std::min(missions / kMissionsPerGift, EventPlaying::kGifts) - 1; }

}  // namespace

ENGINE_DESCRIBE(EventPlaying) {
  FIELD(txtTimePopUp);
  FIELD(thanhtientrinh);
  FIELD(txtProgress);
  FIELD(popupthuong);
  FIELD(PopupReset);
  FIELD(popupReward);
  FIELD(endReward);
  FIELD(gift);
  FIELD(imgGift);
  FIELD(qua);
  FIELD(hints_);
  FIELD(gifts_);
  FIELD(cell_);
  FIELD(cells_);
  HANDLER(ClickGift);
  HANDLER(CloseGiftNow);
  HANDLER(CollectGift);
  HANDLER(Go);
  HANDLER(StartOver);
}

bool EventPlaying::ShowsButton() {
  return Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing &&
         EventManager::Runs(EventState::PlayingEvent);
}

void EventPlaying::DressButton(engine::Node&) {
  // Picks a mission level while the button is being set up if the chain has none, which is the
  // state CollectGift leaves behind.
  if (Challenge().level_mission == kNoMission) User().GetNextLevelEventPlaying();
}

std::string EventPlaying::ButtonCountdown() { return EventCountdownText(TimeLeft(Challenge().timeEnd)); }

bool EventPlaying::OpenByItself() {
  if (!instance_ || !Hub().menu->IsShown("btnEventplaying")) return false;
  const int done = Challenge().index_mission;
  // Once show_popup is set, a count of 5, 10 or 15 still opens the popup, while 6 does not.
  if (Challenge().show_popup && done != 5 && done != 10 && done != kMissions) return false;
  Challenge().show_popup = true;
  PopupStack::instance->Open(instance_->node());
  return true;
}

void EventPlaying::OnEnable() {
  ChangeThanhtientrinh();
  StartRoutine(RunTimeEvent(txtTimePopUp, Challenge().timeEnd), "countdown");
  for (int i = 0; i < kGifts; ++i) hints_.at(i)->SetText(CustomLocalization::Format("playing_gift_hint", (i + 1) * 5));
  popupReward->SetActive(false);
  const bool broken = Challenge().reset_mission;
  // A broken chain outranks a finished one, so exactly one of the three pages below is active.
  const bool finished = !broken && Done() >= kMissions;
  PopupReset->SetActive(broken);
  popupthuong->SetActive(!broken && !finished);
  endReward->SetActive(finished);
  // Hides hints that may still be showing if the popup was closed before hideQua had finished.
  for (const auto& bubble : qua) bubble->SetActive(false);
  ChangeAnim();
}

void EventPlaying::ChangeThanhtientrinh() {
  thanhtientrinh->SetFill(static_cast<float>(Done()) / kMissions);
  txtProgress->SetText(fmt::format("{}/{}", Done(), kMissions));
}

void EventPlaying::ChangeAnim() {
  // Four missions give -1, seven give 0 and ten give 1. With ten done, chest 0 is hidden, chest 1
  // is ready and chest 2 is shown as not ready.
  const int reached = GiftReached(Done());
  for (int i = 0; i < kGifts; ++i) {
    // Kept for ClickGift, which uses it to choose between a chest's contents and its hint.
    CheckAnimRun[i] = i <= reached;
    // A chest whose successor is ready has been passed by, and gives way to it.
    gift.at(i)->node().SetActive(i >= reached);
    gift.at(i)->Play(ChestClip(i <= reached, false));
  }
  // With all fifteen done the last gift is chosen without a click, so CollectGift finds it even if
  // no chest was tapped.
  if (reached == kGifts - 1) GiftSeleceted = kGifts - 1;
}

void EventPlaying::ClickGift(int index) {
  if (index < 0 || index >= kGifts) return;
  AudioController::instance->ClickButton();
  if (CheckAnimRun[index]) {
    GiftSeleceted = index;
    for (int i = 0; i < kGifts; ++i) imgGift.at(i)->SetActive(i == index);
    ShowRewardCells(gifts_.at(index), *cell_, *cells_);
    popupReward->SetActive(true);
    popupthuong->SetActive(false);
    return;
  }
  // A chest that is not ready shows its hint for three seconds, and the hints of the others go off
  // at once.
  for (int i = 0; i < kGifts; ++i) qua.at(i)->SetActive(i == index);
  StartRoutine(hideQua(index), "hideQua");
}

engine::Routine EventPlaying::hideQua(int index) {
  co_await engine::Seconds(kHintSeconds);
  qua.at(index)->SetActive(false);
}

void EventPlaying::CloseGiftNow() {
  AudioController::instance->ClickButton();
  popupthuong->SetActive(true);
  ChangeAnim();
  popupReward->SetActive(false);
}

void EventPlaying::CollectGift(int clickSelect) {
  popupthuong->SetActive(false);
  popupReward->SetActive(false);
  endReward->SetActive(false);
  // A non-zero argument takes the gift last chosen; 0 takes the highest one the count has opened,
  // so ten missions give gift 1. Below five missions that is -1, and the range test keeps it from
  // being used as an index.
  const int chosen = clickSelect != 0 ? GiftSeleceted : GiftReached(Challenge().index_mission);
  if (chosen >= 0 && chosen < kGifts) OpenBox::instance->InitObject(chosen, gifts_.at(chosen), kChallengeBox);

  AudioController::instance->ClickButton();
  DataEventPlaying& record = Challenge();
  // ChangeTile2 needs the old mission's index, so it is called before level_mission is cleared
  // below.
  if (record.level_mission != kNoMission && MapController::instance && MapController::instance->IsWorldMap()) {
    const auto& nodes = MapController::instance->listItemSelectLevel.listItemSelecetlevel;
    if (record.level_mission >= 0 && record.level_mission < std::ssize(nodes))
      nodes[record.level_mission]->ChangeTile2();
  }
  record.reset_mission = false;
  record.index_mission = 0;
  record.level_mission = kNoMission;
  // The rest is counted from this moment, not from the start of the day.
  record.timeStart = TimeToString(Now() + kRest);
  EventManager::instance->eventState = EventState::None;
  Hub().menu->ShowHideBtnMenu();
  SetActive(false);
}

void EventPlaying::Go() {
  AudioController::instance->ClickButton();
  PopupStack::instance->Close(node());
  OpenMissionLevel();
}

// The flag is cleared so that the reset page does not come back at the next opening. GetLevelEvent
// must run before OpenMissionLevel, which reads the chosen level from the save.
void EventPlaying::StartOver() {
  Challenge().reset_mission = false;
  PopupStack::instance->Close(node());
  GetLevelEvent();
  OpenMissionLevel();
}

// The mission is picked on whatever map is open, but a tile changes only on a world map whose node
// list contains it.
void EventPlaying::GetLevelEvent() {
  User().GetNextLevelEventPlaying();
  const int level = Challenge().level_mission;
  if (!MapController::instance || !MapController::instance->IsWorldMap()) return;
  const auto& nodes = MapController::instance->listItemSelectLevel.listItemSelecetlevel;
  if (level >= 0 && level < std::ssize(nodes)) nodes[level]->ChangeTile();
}

void EventPlaying::OpenMissionLevel() {
  // Without the mission's node on this map, Go only closes the popup.
  const DataEventPlaying& record = Challenge();
  if (!MapController::instance || !MapController::instance->IsWorldMap()) return;
  // level_mission is an index into one world's nodes, so in another world the same number would
  // open a different level.
  if (record.world_mission != Player().selectworld) return;
  const auto& nodes = MapController::instance->listItemSelectLevel.listItemSelecetlevel;
  if (record.level_mission < 0 || record.level_mission >= std::ssize(nodes)) return;
  nodes[record.level_mission]->ClickMe();
}

}  // namespace zaffrin
