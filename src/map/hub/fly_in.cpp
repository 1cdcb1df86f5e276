/*
 * Flies the last level's earnings from its node to the counters, the next gate and the kitty
 * bank's button, and then lets the hub go on. Run takes the amounts out of the shared scene data
 * and launches sprites, which hop, dart to their targets and report to CheckEndFly. coinFly counts
 * those under way, and the last landing decides what follows. With no coins, gems or key to show,
 * Run goes straight to GoOn.
 */
#include "map/hub/fly_in.h"

#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/tables/base_data_all.h"
#include "map/hub/counters.h"
#include "map/hub/entry_choice.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/world/map_controller.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using Kind = CointFlySLM::Kind;

constexpr int kCoinSprites = 8;
constexpr int kKittyGemSprites = 6;
constexpr float kScatterUnits = 0.6f;
constexpr float kFlightSeconds = 0.3f;
constexpr char kKittyButton[] = "btnPiggyBank";
/// In this world a landing leaves the wish for the next level standing.
constexpr int kWorldThatKeepsNext = 1;

bool HasNextLevel() { return User().GetNextLevel(Player().selectworld) != UserData::kNoLevel; }

// All kinds but gems map to the coin counter, so a key with no gate ahead flies there too.
int CounterKind(Kind kind) { return kind == Kind::kGem ? StringData::ItemGem : StringData::ItemCoin; }

bool IsUnshown(int StructSelectMap::*field) {
  return (*DataPlayScenes->lastData).*field != (*DataPlayScenes->newData).*field;
}

/// What was earned of one kind, if the map has not shown it yet. From now on it has.
std::optional<int> Take(int StructSelectMap::*field) {
  // With 0 in lastData and 40 in newData this yields 40 and leaves both at 0, so a second call
  // yields nothing.
  if (!IsUnshown(field)) return {};
  (*DataPlayScenes->lastData).*field = 0;
  return std::exchange((*DataPlayScenes->newData).*field, 0);
}

}  // namespace

ENGINE_DESCRIBE(CointFlySLM) {
  FIELD(anim);
  HANDLER(EndAnim);
}

void CointFlySLM::Init(Kind kind, engine::Vec2 pos) {
  indexType = kind;
  anim->Play("coinFlySLMidle");
  node().SetWorldPosition(pos + engine::Vec2{platform::RandomFloat(-kScatterUnits, kScatterUnits),
                                             platform::RandomFloat(-kScatterUnits, kScatterUnits)});
  CallAfter(platform::RandomFloat(), [this] { anim->Play("coinFlySLM"); });
}

void CointFlySLM::EndAnim() {
  const engine::Vec2 from = WorldPosition();
  const engine::Vec2 to = Target();
  // All four points lie on the line from start to target, so the path is straight. The target is
  // read once, and one that moves meanwhile is not followed.
  Animate(kFlightSeconds).Along({from, from, to, to}).Then([this] { Land(); });
}

engine::Vec2 CointFlySLM::Target() const {
  // FillKittyBank launches these only while the button is shown, so there is a node to find.
  if (indexType == Kind::kKittyGem) return Hub().menu->Button(kKittyButton)->WorldPosition();
  const CountKeySLM* gate = MapController::instance->NextGate();
  if (gate && indexType == Kind::kKey) return gate->WorldPosition();
  return Hub().counters->CounterOf(CounterKind(indexType))->WorldPosition();
}

// Has to run once for each launched sprite: one that never landed would keep coinFly above 0 and
// hold up whatever waits for the last.
void CointFlySLM::Land() {
  if (indexType == Kind::kCoin || indexType == Kind::kGem) Hub().counters->Bump(CounterKind(indexType));
  Hub().flyIn->CheckEndFly();
  BaseDataAll::instance->DePool(node());
  CountKeySLM* gate = MapController::instance->NextGate();
  if (gate && indexType == Kind::kKey) gate->FinishMoveKey();
}

ENGINE_DESCRIBE(FlyIn) { FIELD(sprites_); }

void FlyIn::Run() {
  using Earned = StructSelectMap;
  if (!DataPlayScenes->lastData || !DataPlayScenes->newData) return;
  if (!IsUnshown(&Earned::gold) && !IsUnshown(&Earned::spoon) && !IsUnshown(&Earned::key)) return GoOn();

  if (Take(&Earned::gold)) {
    // The number of coin sprites is fixed, whatever the amount; gems fly one sprite for each gem.
    Launch(Kind::kCoin, kCoinSprites);
    FillKittyBank();
  }
  Launch(Kind::kGem, Take(&Earned::spoon).value_or(0));
  if (Take(&Earned::key)) {
    Launch(Kind::kKey, 1);
    if (MapController::instance->AllKeys()) {
      // Set before the hub goes on, because the entry choice reads and clears this flag when it
      // opens the popup.
      Hub().entry->showPopupNewWorld = true;
      Hub().ShowPopUpMenuScene();
    }
  }
  if (Take(&Earned::ticket)) ++Player().Item.at(StringData::ItemTicket);
}

void FlyIn::GoOn() {
  // The next level's popup would hide the earnings, or have them fly over it.
  if (coinFly > 0) {
    goOnWhenLanded_ = true;
    return;
  }
  // An event's map has no use for the world's next level, and a gate that opens shows its new stage first.
  if (!DataPlayScenes->next || !HasNextLevel() || !Hub().IsWorldMap() || Hub().IsBusy() || MapController::OpensGate()) {
    return Hub().ShowPopUpMenuScene();
  }
  Hub().OpenNextLevel(User().levelSave.lastLevel);
}

void FlyIn::FillKittyBank() {
  DataPiggyBank& bank = User().eventData.dataPiggyBank;
  if (!Hub().menu->IsShown(kKittyButton) || bank.isFull) return;
  Launch(Kind::kKittyGem, kKittyGemSprites);
  // The sum is widened so that it cannot overflow an int, and then capped: 95 gems plus 10 with a
  // maximum of 100 leave a full bank of 100.
  const std::int64_t filled = std::int64_t{bank.countGem} + platform::RandomInt(bank.minRandom, bank.maxRandom);
  bank.isFull = filled >= bank.maxGem;
  bank.countGem = bank.isFull ? bank.maxGem : static_cast<int>(filled);
  if (bank.isFull) Hub().menu->ShowHideBtnMenu();
}

void FlyIn::Launch(Kind kind, int count) {
  const engine::Vec2 from =
      Hub().IsWorldMap() ? MapController::instance->Level(User().levelSave.lastLevel).WorldPosition() : engine::Vec2{};
  for (int i = 0; i < count; ++i, ++coinFly) {
    BaseDataAll::instance->Pool(*sprites_.at(static_cast<int>(kind)), node()).Get<CointFlySLM>()->Init(kind, from);
  }
}

void FlyIn::CheckEndFly() {
  if (--coinFly > 0) return;
  if (std::exchange(goOnWhenLanded_, false)) return GoOn();
  // The popups of a gate that opens are no reason to drop the choice: it waits for them.
  if (!MapController::OpensGate() && (!HasNextLevel() || Hub().IsBusy())) return;
  // Dropping the wish here keeps a later GoOn from opening the next level on the strength of this
  // one.
  if (Player().selectworld != kWorldThatKeepsNext) DataPlayScenes->next = false;
  Hub().ShowPopUpMenuScene();
}

}  // namespace zaffrin
