/*
 * Draws one level node and answers its taps. On a world's map the saved tier decides the marker,
 * unless an event's tile takes its place, and a pooled token is laid over levels that still give a
 * key or a ticket. On an event's map the node only shows passed, current or locked. A tap leads to
 * the level-start popup, to the extra shift popup or to a refusal, depending on the map and the
 * save. Animation handlers report back when a node has landed or a marker has finished.
 */
#include "map/world/item_select_level.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "events/calendar/event_manager.h"
#include "events/weekly/event_gameplay_manager.h"
#include "map/gates/stage_progress.h"
#include "map/hub/select_level_control.h"
#include "map/info/pop_up_extra_shift.h"
#include "map/level_start/pop_up_select_map.h"
#include "map/world/event_progress.h"
#include "map/world/extra_shifts.h"
#include "map/world/map_controller.h"
#include "platform/random.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr float kRevealSeconds = 0.3f;
constexpr float kRevealSwervePixels = 40;
constexpr engine::Vec2 kTokenOffset{0, 0.574f};
/// The value of `show_slot_machine_ads_item` that takes the slot machine, and so its tickets, out of the game.
constexpr int kNoSlotMachine = 2;

/// By `DataLevel::indexChil`.
constexpr std::string_view kMarkerStates[] = {"lock", "cur", "level1-anim", "level2", "level3"};

}  // namespace

ENGINE_DESCRIBE(ItemSelectLevel) {
  FIELD(txtLvel);
  FIELD(tile4);
  FIELD(anim);
  FIELD(mileStone);
  FIELD(btnmileStone);
  OPTIONAL(foodCourtRes);
  HANDLER(ClickMe);
  HANDLER(EndAnim);
}

// The clamp keeps the result usable as an index into `kMarkerStates`, whatever the save holds.
int ItemSelectLevel::Tier() const {
  return std::clamp(User().levelSave.saveMap[level].indexChil, DataLevel::kClosed, DataLevel::kFinished);
}

bool ItemSelectLevel::TakeJustWon() const {
  // The level is compared first, so other nodes leave the flag alone; only the last level's node
  // clears it.
  return level == User().levelSave.lastLevel && std::exchange(DataPlayScenes->isRunAnim, false);
}

void ItemSelectLevel::Init(int _level, std::optional<engine::Vec2> pos) {
  SetActive(true);
  level = _level;
  pos ? FlyFrom(*pos) : CreateToken();
  InitBecame();
}

// Flies along a line bent sideways. `swerve` is at right angles to the way and up to 40 long on
// either side, and its weight 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the node still
// lands exactly at home.
void ItemSelectLevel::FlyFrom(engine::Vec2 start) {
  const engine::Vec2 home = node().position();
  node().SetWorldPosition(start);
  const engine::Vec2 gate = node().position(), way = home - gate;
  const engine::Vec2 swerve =
      engine::Vec2{-way.y, way.x} * (platform::RandomFloat(-1, 1) * kRevealSwervePixels / std::max(way.Length(), 1.f));
  Animate(kRevealSeconds)
      .Value(0, 1, [=, this](float t) { node().SetPosition(engine::Mix(gate, home, t) + swerve * (4 * t * (1 - t))); })
      .OnRealTime()
      .Then([this] {
        // The token is placed from the node's world position, so it has to wait for the landing.
        CreateToken();
        Tier() == 1 ? PlayCur() : anim->Play("land");
      });
}

void ItemSelectLevel::InitEvent(int _level, int current, bool twoDigits) {
  level = _level;
  // Level index 4 reads "05" with two digits and "5" with one.
  txtLvel->SetText(fmt::format("{:0{}}", level + 1, twoDigits ? 2 : 1));
  btnmileStone->SetInteractable(level == current);
  ShowMarker(level == current ? "cur" : level > current ? "lock" : "level1-anim");
}

void ItemSelectLevel::InitBecame() {
  const int tier = Tier();
  txtLvel->SetActive(tier != DataLevel::kClosed);
  txtLvel->SetNumber(level + 1);
  // The weekly event is asked first, and the playing event only through `ChangeTile`. Closed
  // levels get no event tile, and finished ones go straight to their tier marker.
  if (tier != DataLevel::kClosed && tier != DataLevel::kFinished && CheckEvent()) return ShowEventTile();
  tier == DataLevel::kFinished ? ShowTier() : ChangeTile();
}

void ItemSelectLevel::ChangeTile() {
  Tier() != DataLevel::kClosed&& CheckLevelEvent() ? ShowEventTile() : ChangeTile2();
}

void ItemSelectLevel::ChangeTile2() {
  const int tier = Tier();
  // The win is taken only at a tier that has its own animation; below that the flag stays set.
  if (tier >= kTiers && TakeJustWon()) return ShowMarker(tier == kTiers ? "level2-anim" : "level3-anim");
  ShowTier();
}

void ItemSelectLevel::ShowTier() {
  ShowMarker(Tier() == DataLevel::kFinished && IsExtraShift(level) ? "extra" : kMarkerStates[Tier()]);
}

bool ItemSelectLevel::CheckLevelEvent() const {
  const DataEventPlaying& event = User().eventData.dataEventPlaying;
  return EventManager::Runs(EventState::PlayingEvent) && level == event.level_mission &&
         Player().selectworld == event.world_mission;
}

bool ItemSelectLevel::CheckEvent() const {
  const int kind = EventGameplayManager::Kind();
  return (kind == kJackpotSpin || kind == kSugarDeluxe) && StillGives(level, &BaseMap::isKey);
}

void ItemSelectLevel::ShowEventTile() {
  mileStone->SetActive(false);
  tile4->SetActive(true);
}

void ItemSelectLevel::ShowMarker(std::string_view state) {
  tile4->SetActive(false);
  mileStone->SetActive(true);
  mileStone->Play(state);
}

void ItemSelectLevel::CreateToken() {
  // A node keeps its first token, so calling `Init` again does not take a second one from the
  // pool.
  if (animKey || Tier() == DataLevel::kClosed) return;
  const MapController& map = *MapController::instance;
  const bool key = StillGives(level, &BaseMap::isKey);
  const bool ticket = StillGives(level, &BaseMap::isTicket) &&
                      RemoteConfigController::instance->show_slot_machine_ads_item != kNoSlotMachine;
  if (!key && !ticket) return;
  // A level that gives both a key and a ticket shows the key.
  engine::Node& token = BaseDataAll::instance->Pool(key ? *map.keyIdle : *map.ticketIdle, *map.keyParent);
  token.SetWorldPosition(WorldPosition() + kTokenOffset);
  animKey = token.Get<engine::Animator>();
}

bool ItemSelectLevel::BlinkToken() {
  if (animKey) animKey->Play("keyfind");
  // The result lets the caller pause only after nodes that really blinked.
  return static_cast<bool>(animKey);
}

void ItemSelectLevel::ClickMe() {
  const std::string& nameEvent = MapController::instance->nameEvent;
  if (!IsEventMap(nameEvent)) return OpenWorldLevel();

  // The level to open comes from the save, not from this node's `level`. The two agree because
  // `InitEvent` leaves only the reached node open to taps.
  const EventProgress progress = EventProgress::Of(nameEvent, foodCourtRes);
  if (progress.Finished()) return;
  AudioController::instance->ClickButton();
  PopUpSelectMap::instance->Init(progress.index, nameEvent, foodCourtRes);
  if (nameEvent == kLoveMap || nameEvent == kHalloweenMap) {
    MetricsControl::instance->LogEventMap(MetricsControl::MAP::ACTION_NAME::_click_level, progress.index, {},
                                          nameEvent == kLoveMap ? "Love_Event" : "Halloween");
  }
}

void ItemSelectLevel::OpenWorldLevel() {
  // Logged before the checks below, so refused taps count too.
  MetricsControl::instance->LogEventMap(MetricsControl::MAP::ACTION_NAME::_click_level, level, {}, WorldLabel());
  if (Tier() < DataLevel::kFinished) {
    // With `levelUnlock` at 5, a tap on level 7 only plays the refusal.
    if (level > User().levelSave.levelUnlock) return anim->Play("refuse");
    AudioController::instance->ClickButton();
  } else if (!IsExtraShift(level)) {
    // A finished level can be started again only while it is an extra shift; otherwise the popup
    // opens instead.
    return PopUpExtraShift::instance->Init(level);
  }
  PopUpSelectMap::instance->Init(level, kWorldMap, 0);
}

void ItemSelectLevel::EndAnim() {
  // Once it has landed, the node that is next to play goes over to the "cur" animation.
  if (level == MapController::instance->nextLevel) PlayCur();
}

void ItemSelectLevel::EndAnimInit() {
  // Other nodes' markers end their animations too, but the hub waits only for the level played
  // last.
  if (level == User().levelSave.lastLevel) Hub().EndAnimSelectLevel();
}

ENGINE_DESCRIBE(MileStone) { HANDLER(End); }

void MileStone::End() {
  // A marker that is not under a level node has nobody to tell.
  if (auto* selectLevel = node().GetInParents<ItemSelectLevel>()) selectLevel->EndAnimInit();
}

ENGINE_DESCRIBE(mileStoneControl) {
  FIELD(anim);
  FIELD(txtLevel);
  FIELD(Key);
}

void mileStoneControl::Init(int level, std::string_view animName, bool iskey) {
  txtLevel->SetActive(level >= 0);
  // Levels count from 0 and are shown from 1, so -1 would read 0; the line above hides it.
  txtLevel->SetNumber(level + 1);
  anim->Play(animName);
  Key->SetActive(iskey);
}

}  // namespace zaffrin
