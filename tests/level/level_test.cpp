/*
 * Turns a play session into taps and waits on the running game. The Open methods fill the
 * hand-over in DataPlayScenes before EnterShop loads the scene and waits for it. PlayToWin repeats
 * Serve, and Serve builds its doughnuts on PlateDoughnut.
 */
#include "level/level_test.h"

#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"
#include "level/rules/referee.h"
#include "level/stations/dish/dish_id.h"
#include "platform/ads.h"

namespace zaffrin {

void LevelTest::EnterShop(const std::string& scene) {
  platform::Ads().SetOutcome(platform::AdOutcome::Reward);  // an ad's card would hold the game
  DataPlayScenes->indexTur = Player().tutorial.tutorial;
  LoadingControl::instance->Loading(scene);
  WaitForScene(scene);
}

EventManager& LevelTest::Calendar() {
  EnterShop(WorldMapScene());
  return *EventManager::instance;
}

void LevelTest::OpenTrial(std::string_view tier, std::initializer_list<Booster> boosters) {
  *DataPlayScenes = {.level = 5, .typeWorld = "Trials", .isTest = true, .levelname = std::string(tier)};
  for (const Booster booster : boosters) {
    // The booster's number picks both the hand-over slot and the stock slot, so the two must keep
    // the same order. Without stock a booster stays off.
    DataPlayScenes->listBoots[static_cast<int>(booster)] = 1;
    Stock(StringData::ItemBurnProofer + static_cast<int>(booster)) = 1;
  }
  EnterShop();
}

void LevelTest::OpenLevel(int number) {
  *DataPlayScenes = {.level = number - 1, .typeWorld = "World1"};
  EnterShop();
}

void LevelTest::WaitForOrders(size_t customers) {
  WaitUntil([&] { return Customers().size() >= customers; });
}

void LevelTest::PlateDoughnut() {
  constexpr double kFrying = 4.1;
  Tap(kDough);
  Wait(kFrying);
  Tap(kPan);
}

void LevelTest::Serve(std::string_view dish) {
  if (dish == "juice") return Tap(kJuice);
  PlateDoughnut();
  // The doughnut already lies on the plate, so its part is skipped and only the toppings are
  // tapped.
  for (const std::string& part : DishParts(dish)) {
    if (part != "donut") Tap(part + "/look");
  }
  Tap(kPlate);
}

void LevelTest::PlayToWin() {
  while (!game().referee->IsDecided() && !HasFailure()) {
    // The wait also ends on a decision, or the loop would hang once nobody is left to serve.
    WaitUntil([] { return game().crowd->Neediest() || game().referee->IsDecided(); });
    if (const CharcterOder* customer = game().crowd->Neediest()) Serve(std::string(customer->listFood().front().id));
  }
  EXPECT_TRUE(game().IsWon());
}

void LevelTest::DoubleTap(std::string_view target) {
  Tap(target);
  Wait(0.1);
  Tap(target);
}

bool LevelTest::Says(std::string_view key) const {
  return CustomLocalization::Exists(key) && std::ranges::count(Texts(), CustomLocalization::Localize(key)) > 0;
}

}  // namespace zaffrin
