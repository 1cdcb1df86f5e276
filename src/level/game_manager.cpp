/*
 * Ties the parts of a level together and gives other code one place to call. OnBound finds the
 * parts below this node, OnCreate chooses the level and prepares kitchen and menu, and OnStart
 * sets it running; each relies on the one before. During play, Eat turns a served dish into
 * progress towards the goal, and Rescue gives more time or customers and restarts the arrivals.
 * Most other methods only pass the call to the part that holds the answer.
 */
#include "level/game_manager.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/item_fly.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "level/boosters/boosters.h"
#include "level/boosters/treats.h"
#include "level/customers/crowd.h"
#include "level/effects/level_effects.h"
#include "level/flow/level_clock.h"
#include "level/flow/spawner.h"
#include "level/rules/referee.h"
#include "level/scoring/combo.h"
#include "level/scoring/goal.h"
#include "level/setup/restaurant_setup.h"
#include "level/stations/kitchen_manager.h"
#include "level/tutorials/tutor.h"
#include "level_ui/hud/ui_control.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"

namespace zaffrin {
namespace {

constexpr int kCustomersBought = 3;
constexpr int kCustomersForAd = 1;
constexpr int kSecondsBought = 30;
constexpr int kSecondsForAd = 10;

// The first match is taken if there are several. If there is none, the problem is reported and the
// reference stays as it was, so setup continues with the next part.
template <class T>
void FindBelow(engine::Node& root, engine::Ref<T>& part) {
  const std::vector<T*> found = root.GetAllInChildren<T>();
  if (found.empty()) return engine::ReportProblem(root.source(), "the level lacks its restaurant or one of its parts");
  part = found.front();
}

}  // namespace

ENGINE_DESCRIBE(GameManager) {
  OPTIONAL(indexUpgrade);
  HANDLER(BackBt);
  HANDLER(ClosePopup);
}

void GameManager::OnBound() {
  instance = this;
  // The fold calls FindBelow once for each part in the list, and the type of the reference decides
  // which component is searched for.
  [this](auto&... parts) { (FindBelow(node(), parts), ...); }(kitchenManager, crowd, clock, spawner, goal, combo,
                                                              referee, boosters, treats, effects, tutor, uIControl);
}

void GameManager::OnCreate() {
  MetricsControl::instance->LogEventStartGame(Analytics::Feature_GAME_START::STEP::_screen_gameplay);
  // Only the LevelChoice base is assigned, so the parts found in OnBound keep their references.
  static_cast<LevelChoice&>(*this) = ChooseLevel();
  // The setup below and OnStart both dereference baseMap, so nothing more is prepared without a
  // level.
  if (!baseMap) return ReturnToMap();

  crowd->Gather();
  kitchenManager->Init(TablesFor(*baseMap, indexUpgrade), this);
  const ListBaseUpgrade* restaurant = Tables().FindRestaurant(kitchenManager->restaurant);
  // A dish passes if the restaurant's table has it and the equipment has it unlocked. If no
  // restaurant was found, the test fails for every dish instead of reading through a null pointer.
  ReduceMenu(kitchenManager->idFoodOder, [&](const std::string& food) {
    return restaurant && restaurant->Food(food) && kitchenManager->equipment().IsUnlocked(food);
  });
  boosters->InitItem();
  AudioController::instance->ApplyMutes();
}

void GameManager::ReturnToMap() {
  engine::LogError("There is no such {} level for the scene \"{}\"", nameEvent, engine::SceneName());
  SetActive(false);
  LoadingControl::instance->Loading(WorldMapScene());
}

void GameManager::OnStart() {
  // With no popup open the pause menu is opened, unless the level has already been won or lost.
  PopupStack::instance->WhenEmpty(Guard([this] {
    if (!referee->IsDecided()) uIControl->OpenPause();
  }));
  boosters->CheckItemBoot();
  uIControl->Init(baseMap->levelTarget, baseMap->typeLevel1, baseMap->typeLevel2, baseMap->valueTarget,
                  baseMap->valueType1);
  // The queue is filled and the clock started before the tutor begins, so orders are ready for a
  // first customer. Nothing in this method calls the spawner's own starts.
  spawner->RefillQueue();
  clock->Start();
  combo->ResetCombo();
  tutor->Begin();
  boosters->CheckInitTutorialItem();
}

bool GameManager::Eat(const std::string& id, FoodRender& foodRender, int value, bool isItem) {
  // Serving comes first because it can be refused: if no customer takes the dish, neither gold nor
  // food is counted and the caller gets false.
  if (!crowd->Serve(id, foodRender, isItem)) return false;
  goal->AddTarget(boosters->Doubled(value), TypeLevelTarget::gold);
  // A dish counts as one towards a food target, whatever its price and whether or not the price is
  // doubled.
  goal->AddTarget(1, TypeLevelTarget::food);
  CountMission("sell_value_level", 1);
  return true;
}

// Wanting returns a pointer, and null means that nobody is waiting for this dish.
bool GameManager::IsWanted(std::string_view id) const { return crowd->Wanting(id) != nullptr; }
std::vector<engine::Rect> GameManager::Orders() const { return crowd->Orders(); }
bool GameManager::CheckType2(TypeLevel2 level2, engine::Node& trs) { return referee->CheckType2(level2, trs); }
void GameManager::ChangeTrash(engine::Node* trs, bool isItem, int countTra) {
  referee->ChangeTrash(trs, isItem, countTra);
}
bool GameManager::IsPlaying() const { return referee->IsPlaying(); }

// True only the first time for an id. The exchange stores 1 and gives back the old mark: 0 makes
// this call the first, while anything else returns false and leaves isChangeNewOpen alone. A
// restaurant beyond the saved list, or an id that it does not hold, is also false.
bool GameManager::MarkSeen(const std::string& id) {
  const std::vector<DataOpen>& restaurants = User().dataOpen.dataOpens;
  if (indexUpgrade >= std::ssize(restaurants) || !restaurants[indexUpgrade].data.contains(id)) return false;
  if (std::exchange(restaurants[indexUpgrade].data[id].ingame, 1) != 0) return false;
  isChangeNewOpen = true;
  return true;
}

int GameManager::curTarget() const { return goal->curTarget(); }
int GameManager::curValueCombo() const { return combo->curValueCombo(); }
int GameManager::countValueViewT1() const { return clock->countValueViewT1(); }
FailReason GameManager::indexEndGame() const { return referee->indexEndGame(); }
bool GameManager::IsWon() const { return referee->IsWon(); }

void GameManager::AddCusTomer() { Rescue(kCustomersBought, TypeLevel1::countOder); }
void GameManager::AddCusTomerAds() { Rescue(kCustomersForAd, TypeLevel1::countOder); }
void GameManager::AddTime() { Rescue(kSecondsBought, TypeLevel1::time); }
void GameManager::AddTimeAds() { Rescue(kSecondsForAd, TypeLevel1::time); }

// The order matters: the arrival loop takes from the queue and runs only while the clock's count
// is above 0, so both are renewed before it starts. Buying customers sets the count still to come
// to 3 and raises the shown one by 3. CallGenMap replaces a chain that is still running, so
// arrivals never double up.
void GameManager::Rescue(int amount, TypeLevel1 limit) {
  spawner->RefillQueue();
  clock->Extend(amount, limit);
  spawner->CallGenMap();
}

void GameManager::SeconChance(TypeLevel2 rule) { referee->SeconChance(rule); }
void GameManager::ClosePause() { boosters->ClosePause(); }
void GameManager::Candy() { treats->Candy(); }
void GameManager::CupCake() { treats->CupCake(); }

void GameManager::CreateItemFly(engine::Vec2 trs1, engine::Vec2 trs2, int index, bool iswait) {
  // The index is cast without a check, so it has to be a value of KindOfFlyIcon.
  Flights::instance->Icon().InitNew(trs1, trs2, iswait, 0, {KindOfFlyIcon(index)});
}

void GameManager::OpenPopup(engine::Node& animPopup) { PopupStack::instance->Open(animPopup); }
void GameManager::ClosePopup() { PopupStack::instance->CloseTop(); }
void GameManager::BackBt() { PopupStack::instance->Back(); }

}  // namespace zaffrin
