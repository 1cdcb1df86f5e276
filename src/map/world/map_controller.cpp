/*
 * Sets up one map scene and moves the view over it. A world's nodes are laid along the road on
 * creation, then filled from the save on start, up to the end of the current stage; later stages
 * appear when their gate lets them out. An event's map uses nodes already placed in the scene and
 * marks them from the event's progress. Scrolling works on a value from 0 to 1 between two points
 * of the map, and the search methods glide first and blink afterwards.
 */
#include "map/world/map_controller.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "events/calendar/event_manager.h"
#include "map/lessons/map_lessons.h"
#include "map/world/event_progress.h"
#include "map/world/extra_shifts.h"
#include "progression/map_shop/first_open_item.h"
#include "services/analytics/events.h"
#include "services/analytics/tracker.h"

namespace zaffrin {
namespace {

constexpr float kSecondsAcrossMap = 3;
constexpr double kSecondsBeforeBlink = 0.2;
constexpr double kSecondsBetweenNodes = 0.15;
constexpr double kSecondsAfterReveal = 1;
constexpr engine::Vec2 kLateHintBubble{0, 1.5f};

/// A stage whose first level is not unlocked cannot be the current one.
void SettleStage(int indexW) {
  DataLevelSave& progress = User().levelSave;
  const DataBaseWorldMap& world = User().World();
  const LimitLevel* stage = &User().Stage();
  if (progress.levelUnlock < stage->minLevel) stage = &world.StageOf(progress.levelUnlock);
  progress.indexLimit = static_cast<int>(stage - world.structMap.data());
  User().SaveDataLevel(progress, indexW);
}

}  // namespace

ENGINE_DESCRIBE(MapController) {
  FIELD(fxCurmap);
  OPTIONAL(scrollRect);
  OPTIONAL(posOrigin);
  OPTIONAL(posTarget);
  OPTIONAL(chanScrool);
  OPTIONAL(road_);
  OPTIONAL(keyParent);
  OPTIONAL(keyIdle);
  OPTIONAL(ticketIdle);
  OPTIONAL(itemSelectLevels);
  OPTIONAL(truck);
  OPTIONAL(sprTruck);
}

bool MapController::IsWorldMap() const { return !IsEventMap(nameEvent); }

CountKeySLM* MapController::NextGate() const {
  const auto& gates = listItemSelectLevel.listCountKeySLM;
  // Gates are numbered like stages, so the one after the current stage is the one being worked on.
  const int next = User().levelSave.indexLimit + 1;
  return next < std::ssize(gates) ? gates[next].get() : nullptr;
}

bool MapController::OpensGate() {
  return instance && std::ranges::any_of(instance->listItemSelectLevel.listCountKeySLM,
                                         [](const auto& gate) { return gate->Opening(); });
}

// This counts one key for each level of the world.
bool MapController::AllKeys() const { return User().levelSave.curKey >= User().World().listBaseMap.size(); }

void MapController::OnCreate() {
  nameEvent = DataPlayScenes->nameEvent;
  // The nodes must exist before `OnStart`, which indexes them to find the player's place.
  if (road_) listItemSelectLevel = road_->Lay(User().World());
}

void MapController::OnStart() {
  if (!IsWorldMap()) return LoadEvent();
  JumpTo(PlayerX());
  Analytics::Tracker::LogEvent(Analytics::Feature_WORLD_MAP{});
  LoadDataWorld(Player().selectworld);
}

void MapController::LoadDataWorld(int indexW) {
  // Must come first, because the loop below draws up to the end of the current stage.
  SettleStage(indexW);
  for (int stage = 0; const auto& gate : listItemSelectLevel.listCountKeySLM) gate->Init(stage++);
  nextLevel = User().GetNextLevelMax(indexW);
  // Extra shifts are chosen before the nodes are drawn, since a finished node asks whether it is
  // one to pick its marker.
  ChooseExtraShifts();
  for (int level = 0; level <= User().Stage().maxLevel; ++level) Level(level).Init(level);

  if (nextLevel == UserData::kNoLevel) return MarkNode(nullptr);
  // Follows `Init`, so that the animation is started on a node that is already active.
  Level(nextLevel).PlayCur();
  MarkNode(&Level(nextLevel));
}

void MapController::LoadEvent() {
  // The marker stays hidden for the food court and for a finished event; otherwise it is put on
  // the reached node at the end.
  MarkNode(nullptr);
  EventData& events = User().eventData;
  if (nameEvent == kFoodCourtMap) {
    if (events.dataEventFoodCourt.listRoundFoodCourt.empty()) EventManager::RandomFoodCourt();
    for (int row = 0; row < kCourtRestaurants; ++row) {
      // The restaurants share one list of nodes in blocks of five, so row 1 uses nodes 5 to 9.
      ShowEventRow(row * kLevelsInRound, kLevelsInRound, EventProgress::Of(nameEvent, row).index);
    }
    return;
  }

  if (DataEventFoodTruck& run = events.dataEventFoodTruck; nameEvent == kFoodTruckMap) {
    // The reset and the draw have to precede `EventProgress::Of`, which copies the index and the
    // round.
    if (run.isLose) run.levelIndex = 0;
    if (run.listRoundTruck.empty()) EventManager::RandomTruck();
  }
  const EventProgress progress = EventProgress::Of(nameEvent);
  if (truck && progress.round < std::ssize(sprTruck)) truck->SetSprite(sprTruck[progress.round]);
  ShowEventRow(0, progress.levels, progress.index);
  if (progress.Finished() || progress.index >= std::ssize(itemSelectLevels)) return;
  if (scrollRect) JumpTo(itemSelectLevels[progress.index]->WorldPosition().x);
  MarkNode(itemSelectLevels[progress.index].get());
}

void MapController::ShowEventRow(int first, int count, int current) {
  const bool twoDigits = count > kLevelsInRound;
  // Stops at whichever ends first, the event's levels or the scene's nodes.
  for (int level = 0; level < count && first + level < std::ssize(itemSelectLevels); ++level) {
    itemSelectLevels[first + level]->InitEvent(level, current, twoDigits);
  }
}

void MapController::OpenCurrentLevel() {
  // In the food court several rows can have an open node, and the first in list order is taken.
  const auto current = std::ranges::find_if(itemSelectLevels, [](const auto& level) { return level->TakesTaps(); });
  if (current != itemSelectLevels.end()) (*current)->ClickMe();
}

void MapController::MarkNode(const ItemSelectLevel* level) {
  fxCurmap->SetActive(level != nullptr);
  if (level) fxCurmap->SetWorldPosition(level->WorldPosition());
}

void MapController::VisibleLevel(engine::Vec2 from, engine::Action after) {
  // The gate is kept as an offset from `posOrigin`. With the gate at x 12 and the origin at 2 the
  // offset is 10; if scrolling moves the origin to -1, the nodes start from 9.
  StartRoutine(Reveal(posOrigin, from - posOrigin->WorldPosition(), std::move(after)));
}

// The gate is found from a point of the map each time, because the player may be scrolling.
engine::Routine MapController::Reveal(engine::Ref<engine::Node> origin, engine::Vec2 offset, engine::Action after) {
  // A copy, so the range stays the same across the waits even if the saved stage changes.
  const LimitLevel stage = User().Stage();
  // Set before the first flight, because a landing node compares itself with it.
  nextLevel = User().GetNextLevelMax(Player().selectworld);
  for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
    co_await engine::Seconds(kSecondsBetweenNodes);
    Level(level).Init(level, origin->WorldPosition() + offset);
  }
  // For ten levels the marker moves after 10 × 0.15 + 1 = 2.5 seconds.
  co_await engine::Seconds(kSecondsAfterReveal);
  MarkNode(&Level(stage.minLevel));
  if (after) after();
}

float MapController::PlayerX() const {
  // The clamp keeps the lookup inside this world's levels, whatever the save holds.
  const int lastLevel = std::clamp(User().levelSave.lastLevel, 0, User().World().listBaseMap.size() - 1);
  return Level(lastLevel).WorldPosition().x;
}

float MapController::NormalizedAt(float x) const {
  const float origin = posOrigin->WorldPosition().x;
  // With the origin at x 2 and the target at 42, x 12 gives 0.25. Places beyond either end stop at
  // the edge. `x` must be a current world position, since all three move with the scroll.
  return std::clamp((x - origin) / (posTarget->WorldPosition().x - origin), 0.f, 1.f);
}

void MapController::MoveScroll(float posmoveScrool, engine::Action _action) {
  const float from = scrollRect->Normalized(), to = NormalizedAt(posmoveScrool);
  chanScrool->SetActive(true);
  // The speed is constant: from 0.25 to 0.75 takes 1.5 seconds. Both ends are fixed beforehand as
  // shares of the scroll, so the map's own movement does not shift the goal.
  Animate(std::abs(to - from) * kSecondsAcrossMap)
      .Value(from, to, [this](float value) { ChangeScroolNormalized(value); })
      .Then([this, _action] {
        // Turned off before the action runs, so an action that starts another glide keeps its own
        // block on taps.
        chanScrool->SetActive(false);
        if (_action) _action();
      });
}

void MapController::FindKeys(std::vector<int> levels) {
  if (levels.empty()) return;
  MoveScroll(Level(levels.front()).WorldPosition().x, [this, levels] { StartRoutine(EndMoveCame2(levels)); });
}

void MapController::FindLevels(std::vector<int> levels) {
  if (levels.empty()) return;
  float sum = 0;
  for (const int level : levels) sum += Level(level).WorldPosition().x;
  // Nodes at x 10, 20 and 60 bring the view to 30. The empty list was turned away above, so the
  // division has a count of at least 1.
  MoveScroll(sum / static_cast<float>(levels.size()), [this, levels] { StartRoutine(EndMoveCame1(levels)); });
}

// The list is taken by value because the routine goes on after its caller has returned.
engine::Routine MapController::EndMoveCame1(std::vector<int> ab) {
  co_await engine::Seconds(kSecondsBeforeBlink);
  for (const int level : ab) {
    Level(level).Blink();
    co_await engine::Seconds(kSecondsBetweenNodes);
  }
}

engine::Routine MapController::EndMoveCame2(std::vector<int> ab) {
  co_await engine::Seconds(kSecondsBeforeBlink);
  for (const int level : ab) {
    // Levels without a token are passed over with no pause, so the blinks keep an even pace.
    if (Level(level).BlinkToken()) co_await engine::Seconds(kSecondsBetweenNodes);
  }
}

void MapController::CloseStartOpenPopup() {
  // While another popup is open nothing is shown, so that a hint does not appear beneath it.
  if (!IsWorldMap() || !PopupStack::instance->Empty()) return;
  // A gift that the level just won has made ready comes first.
  if (!FirstOpenItem::PointAtGift()) MapLessons::instance->OfferReplay(kLateHintBubble);
}

}  // namespace zaffrin
