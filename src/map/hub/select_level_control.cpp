/*
 * Takes a map scene from loading to its first popup, and passes requests from the rest of the game
 * to the component that handles them. Binding publishes the hub and the map's name; the start
 * brings events and sales up to date, then the menu, and after a short delay chooses between the
 * fly-in and an entry popup. The map's name decides whether this is the world's map, and with it
 * what the back key does. Coins and gems live in the player's data, so the setters write there and
 * then refresh the counters.
 */
#include "map/hub/select_level_control.h"

#include "core/audio/audio_controller.h"
#include "core/lives/lives.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "core/tutorial/tutorial_control.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/food_truck_table.h"
#include "map/hub/counters.h"
#include "map/hub/entry_choice.h"
#include "map/hub/event_visit.h"
#include "map/hub/fly_in.h"
#include "map/hub/menu.h"
#include "map/offers/offers.h"
#include "map/offers/reward_list.h"
#include "map/prompts/prompts.h"
#include "offers/daily_bonus/daily_bonus.h"
#include "offers/missions/daily_mission_slm.h"
#include "offers/sales/sale_pack.h"
#include "progression/customer_shop/customer_card.h"
#include "progression/customer_shop/customer_shop.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/heart_top_up.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr double kStartDelaySeconds = 0.2;

}  // namespace

ENGINE_DESCRIBE(SelectLevelControl) {
  FIELD(nameEvent);
  FIELD(counters);
  FIELD(menu);
  FIELD(entry);
  FIELD(flyIn);
  FIELD(offers);
  FIELD(prompts);
  FIELD(rewardUIControl);
  FIELD(SafeArea);
  FIELD(confirmQuit);
  // A map may lack the shop, so each use of shopCustomer has to test it first.
  OPTIONAL(shopCustomer);
  HANDLER(ClosePopup);
  HANDLER(Quit);
  HANDLER(ClickOpenPopUp);
  HANDLER(Upgrade);
  HANDLER(OpenShopCustomer);
  HANDLER(OpenD7ShopCustomer);
  HANDLER(ClickWorldMap);
  HANDLER(PlayNewEvent);
  HANDLER(ClickBtnFoodTruck);
  HANDLER(ClickbtnFoodCourt);
  HANDLER(BackCity);
  HANDLER(OpenDailyMission);
  HANDLER(OpenDailyBonus);
}

void SelectLevelControl::OnBound() {
  instance = this;
  // Reward code reaches the hub through the SceneHub interface, so this must be set as well as
  // instance.
  SceneHub::current = this;
  DataPlayScenes->nameEvent = nameEvent;
  // True on every map but the world's; BackCity clears it on the way out.
  User().useHeartEvent = !IsWorldMap();
}

void SelectLevelControl::OnCreate() {
  MetricsControl::instance->LogEventStartGame(MetricsControl::GAME_START::STEP::_screen_select_level);
  AudioController::instance->ApplyMutes();
  BaseDataAll::instance->screenUpgradeID = "select_level";
  BaseDataAll::instance->recommendlevelUpgrade = "false";
  // Runs when the back key finds no popup to close: the world's map then asks about quitting, and
  // an event's map goes back to the world's.
  PopupStack::instance->WhenEmpty(Guard([this] { BackWithNothingOpen(); }));
  DataFoodTruckControll::instance->emplace();
  DataBaseFoodCourt::instance->emplace();
}

void SelectLevelControl::OnStart() {
  EventManager::instance->ChangeEvent();
  SalePack::instance->CheckPackSale();
  EventManager::instance->CheckX2Gem();
  engine::SetTimeScale(1);
  // Comes after the event and sale checks, so that the buttons are decided on their fresh state.
  menu->ShowHideBtnMenu();
  EventVisit::Begin();
  CallAfter(kStartDelaySeconds, [this] { DelayStart(); });
}

void SelectLevelControl::DelayStart() {
  // lastData is empty on the first map of a session, when there is no earlier state to compare
  // with: both records are created and an entry popup is chosen. On later visits it is filled, and
  // the fly-in runs instead.
  if (DataPlayScenes->lastData) return EndAnimSelectLevel();
  DataPlayScenes->lastData.emplace();
  DataPlayScenes->newData.emplace();
  ShowPopUpMenuScene();
}

bool SelectLevelControl::IsWorldMap() const { return nameEvent == kWorldMap; }

bool SelectLevelControl::IsBusy() const {
  // A hidden SafeArea stands for a page that covers the hub, such as the customer shop.
  return !PopupStack::instance->Empty() || TutorialControl::IsShowing() || !SafeArea->activeSelf();
}

// Coins are kept per world and gems in a single sum. The at() call checks that selectworld is
// within the list.
int SelectLevelControl::Coin() const { return Player().Coin.at(Player().selectworld); }

void SelectLevelControl::SetCoin(int value) {
  Player().Coin.at(Player().selectworld) = value;
  // The refresh must follow the write, or the counters would still read the old sum.
  counters->Refresh();
}

int SelectLevelControl::Spoon() const { return Player().Gem; }

void SelectLevelControl::SetSpoon(int value) {
  Player().Gem = value;
  counters->Refresh();
}

void SelectLevelControl::OpenPopup(engine::Node& popup) { PopupStack::instance->Open(popup); }

void SelectLevelControl::ClosePopup() { PopupStack::instance->CloseTop(); }

void SelectLevelControl::BackWithNothingOpen() {
  if (IsWorldMap()) return OpenQuit();
  AfterInterstitial([] { LoadingControl::instance->Loading(WorldMapScene()); }, "back_city", false);
}

void SelectLevelControl::OpenQuit() { OpenPopup(*confirmQuit); }

void SelectLevelControl::Quit() {
  // The setting is compared as text, so the last argument is true for anything but "true".
  AfterInterstitial(engine::RequestQuit, "quit_game", RemoteConfigController::instance->churn_not_spend != "true");
}

void SelectLevelControl::ClickOpenPopUp() {
  // With full lives the button does nothing.
  if (!Lives::Full()) GetmoreHeart::instance->Open();
}

void SelectLevelControl::EndAnimSelectLevel() { flyIn->Run(); }

void SelectLevelControl::ShowPopUpMenuScene() { entry->Choose(); }

void SelectLevelControl::CreateItemFly(engine::Vec2 trs1, engine::Vec2 trs2, int index, bool iswait, float sc) {
  Delivery flight{.from = trs1, .to = trs2, .icons = 1, .atOnce = iswait};
  // A scale of 0 leaves the Delivery's own default in place.
  if (sc != 0) flight.scale = sc;
  FlyIcons({KindOfFlyIcon(index)}, flight);
}

void SelectLevelControl::ClaimGemNew(int indexGem, engine::Vec2 posStart, std::string name_action) {
  // Goes through Grant, so the gems are credited as well as flown, unlike in CreateItemFly.
  Grant({StringData::ItemGem, indexGem}, {.placement = std::move(name_action), .from = posStart});
}

void SelectLevelControl::OpenPopupRate(int index) { prompts->OpenPopupRate(index); }

void SelectLevelControl::OpenLoopRate() { prompts->OpenLoopRate(); }

void SelectLevelControl::ShowCredit(const Reward& reward) {
  counters->Refresh();
  // The counters are refreshed for every reward, but only customer pieces go on to a card, and
  // only while the shop is open. A closed shop has no visible card to update.
  if (reward.kind != StringData::ItemPiece || !shopCustomer || !shopCustomer->IsOpen()) return;
  if (ThanhShopCustomer* card = shopCustomer->Card(reward.customer)) card->ChangePiece(reward.amount);
}

// Tries the places in order: the reward's counter, then the customer's card in an open shop, then
// its home in the menu. A customer's reward with the shop closed therefore flies to the menu.
engine::Vec2 SelectLevelControl::FlyTarget(const Reward& reward) {
  if (const engine::Node* counter = counters->CounterOf(reward.kind)) return counter->WorldPosition();
  if (reward.IsOfCustomer() && shopCustomer && shopCustomer->IsOpen()) {
    if (const ThanhShopCustomer* card = shopCustomer->Card(reward.customer)) return card->PiecesTarget();
  }
  return menu->HomeOf(reward);
}

void SelectLevelControl::OpenDailyMission() { DailyMissionSLM::instance->Open(); }

void SelectLevelControl::OpenDailyBonus() { DailyBonus::instance->Open(); }

void SelectLevelControl::OpenD7ShopCustomer() {
  // The gift has to close first. ClosePopup takes the top of the stack, which after
  // OpenShopCustomer would be the shop itself.
  ClosePopup();
  OpenShopCustomer();
}

// Reopens the popup that the box came from; other names open nothing.
void SelectLevelControl::AfterRewardBox(std::string_view nameBox) {
  if (nameBox == "daily_mission") OpenDailyMission();
  if (nameBox == "mother_day") PopupStack::instance->Show("mother_day");
}

void SelectLevelControl::ShowOffersChanged() { menu->ShowHideBtnMenu(); }

// False tells the caller that no card was raised, because the shop is absent or closed or has no
// card for this customer.
bool SelectLevelControl::RaiseCustomerCard(int customer) {
  if (!shopCustomer || !shopCustomer->IsOpen()) return false;
  ThanhShopCustomer* card = shopCustomer->Card(customer);
  if (card) card->ChangePosition();
  return card != nullptr;
}

}  // namespace zaffrin
