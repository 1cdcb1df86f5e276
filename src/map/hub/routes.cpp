// The hub's ways to other places: the next level, the upgrade scenes, the other maps and a daily mission's Go.

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/tables/world_tables.h"
#include "events/food_truck/event_food_court.h"
#include "events/food_truck/event_food_truck.h"
#include "map/hub/event_visit.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offers.h"
#include "map/world/event_progress.h"
#include "map/world/map_controller.h"
#include "progression/cupcake_factory/cup_cake_control.h"
#include "progression/customer_shop/customer_shop.h"
#include "progression/map_shop/free_gem.h"
#include "progression/map_shop/shop_control.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

// Clicks and then loads, for buttons that leave the map at once. ClickWorldMap and BackCity load
// without it, so no click sound is played there.
void ClickThroughTo(std::string scene) {
  AudioController::instance->ClickButton();
  LoadingControl::instance->Loading(std::move(scene));
}

void GoToCustomerShop() { Hub().OpenShopCustomer(); }
void GoToFactory() {
  // The instance is null where no cupcake control exists, and the mission's Go then does nothing.
  if (CupCakeControl::instance) CupCakeControl::instance->Click();
}

void GoToShop(ShopControl::Page page) { ShopControl::instance->OpenShop(page); }

// The unlocked level is only the fallback: OpenNextLevel uses it on a world's map when
// GetNextLevel finds none.
void GoToLevel() { Hub().OpenNextLevel(User().levelSave.levelUnlock); }

void GoToUpgrades() {
  // The restaurant is that of the stage which holds the unlocked level, and both the metric and
  // the upgrade scene are built from it.
  const int restaurant = User().World().StageOf(User().levelSave.levelUnlock).indexScenes;
  // selectworld counts from 0 and the metric from 1, so restaurant 2 of world 0 is logged as
  // "restaurant2_World1".
  MetricsControl::instance->LogEventUpgradeStart(
      "Popup_mission", fmt::format("restaurant{}_World{}", restaurant, Player().selectworld + 1), "World");
  LoadingControl::instance->Loading(User().World().UpgradeScene(restaurant));
}

/// Where the missions lead whose id contains `idPart`. The first row that fits wins.
struct MissionRoute {
  std::string_view idPart;
  void (*go)();
};
// Order matters where one part contains another: "buy_cupcake" must stay above "buy", or the
// cupcake missions would open the booster shop. Put a longer part above any shorter one that it
// contains.
constexpr MissionRoute kMissionRoutes[] = {
    {"purchase_new_customer", GoToCustomerShop},
    {"spend_coins", GoToCustomerShop},
    {"level", GoToLevel},
    {"use", GoToLevel},
    {"get_combo_5", GoToLevel},
    {"earn_coins", GoToLevel},
    {"upgrade_food", GoToUpgrades},
    {"rota_spin", [] { PopupStack::instance->Show("slot_machine"); }},
    {"buy_cupcake", GoToFactory},
    {"buy", [] { GoToShop(ShopControl::kBoosters); }},
    {"watch_video_ads", [] { FreeGem::OpenPopUpShowGem(); }},
    {"purchase_iap", [] { GoToShop(ShopControl::kPacks); }},
    {"earn_gem", [] { GoToShop(ShopControl::kPacks); }},
};

// Matches anywhere in the id, so text before or after the part makes no difference. Null means
// that no row fits.
const MissionRoute* RouteOf(std::string_view idMission) {
  const auto fits = [idMission](const MissionRoute& route) { return idMission.find(route.idPart) != idMission.npos; };
  const auto route = std::ranges::find_if(kMissionRoutes, fits);
  return route == std::end(kMissionRoutes) ? nullptr : route;
}

}  // namespace

void SelectLevelControl::OpenNextLevel(int fallback) {
  MapController& map = *MapController::instance;
  if (!IsWorldMap()) return map.OpenCurrentLevel();
  const int level = User().GetNextLevel(Player().selectworld);
  // Cleared only when a next level was found; with the fallback, the flag keeps whatever value it
  // had.
  if (level != UserData::kNoLevel) DataPlayScenes->next = false;
  // kNoLevel is a marker and not a level, so it has to be replaced before the map is asked for the
  // level.
  map.Level(level == UserData::kNoLevel ? fallback : level).ClickMe();
}

void SelectLevelControl::GoMission(std::string_view idMission) {
  // An id without a route is ignored. CanGoMission uses the same lookup, so the two can't
  // disagree.
  if (const MissionRoute* route = RouteOf(idMission)) route->go();
}

bool SelectLevelControl::CanGoMission(std::string_view idMission) const { return RouteOf(idMission) != nullptr; }

void SelectLevelControl::Upgrade() {
  // Set before the load begins, so that the flag is already in place when the next scene reads it.
  // OpenNextLevel clears it again.
  DataPlayScenes->next = true;
  ClickThroughTo(User().World().UpgradeScene(1));
}

void SelectLevelControl::OpenShopCustomer() {
  // A map need not have a customer shop, and then there is nothing to open.
  if (!shopCustomer) return;
  AudioController::instance->ClickButton();
  offers->HideCustomerBundle();
  // The shop fills the screen, so the back key leaves it as its Map button does, rather than ask to quit.
  PopupStack::instance->Push(shopCustomer->node(), Guard([this] { shopCustomer->CloseShop(); }));
  // IsBusy also reads this node, so the hub counts as busy for as long as the area stays hidden.
  SafeArea->SetActive(false);
}

void SelectLevelControl::ClickWorldMap() { LoadingControl::instance->Loading("SelectWorldMap"); }

void SelectLevelControl::PlayNewEvent() { ClickThroughTo("selectmapLoveEvent"); }

// On the event's own map, its button shows the event's popup.
void SelectLevelControl::ClickBtnFoodTruck() {
  nameEvent == kFoodTruckMap ? EventFoodTruck::Open() : ClickThroughTo("selectmapFoodTruck");
}

void SelectLevelControl::ClickbtnFoodCourt() {
  // On the food court's own map the popup opens in place, with no click played here; from any
  // other map its scene is loaded.
  nameEvent == kFoodCourtMap ? EventFoodCourt::Open() : ClickThroughTo("selectmapFoodCourt");
}

void SelectLevelControl::BackCity() {
  // Captures nothing of the hub, so it can run later, once AfterInterstitial calls it. The visit
  // ends and the flag is cleared before the world's map is loaded.
  const auto leave = [] {
    EventVisit::End();
    User().useHeartEvent = false;
    LoadingControl::instance->Loading(WorldMapScene());
    EventVisit::ReportInterstitial("back_event");
  };
  // The last argument is true unless remote config sets show_ads_back_event to exactly 1.
  AfterInterstitial(leave, "back_event", RemoteConfigController::instance->show_ads_back_event != 1);
}

}  // namespace zaffrin
