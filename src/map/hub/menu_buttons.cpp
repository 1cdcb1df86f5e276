/*
 * Holds the table that decides which buttons a map shows, how they are dressed and what their
 * captions say. MapMenu walks it from top to bottom: a row is shown when the player's highest
 * level, the kind of map and the row's own condition all agree, and only then is it dressed.
 * Conditions read the save, the remote tuning and the events at the moment they are asked, so a
 * change reaches the buttons with the next ShowHideBtnMenu.
 */
#include "map/hub/menu_buttons.h"

#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/tables/world_tables.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/event_food_court.h"
#include "events/food_truck/event_food_truck.h"
#include "events/playing_event/event_playing.h"
#include "events/playing_event/halloween.h"
#include "events/playing_event/mother_day.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/ad_rewards.h"
#include "offers/battle_pass/battle_pass.h"
#include "offers/boards/board_dialog.h"
#include "offers/daily_bonus/daily_bonus.h"
#include "offers/kitty_bank/piggy_bank.h"
#include "offers/missions/daily_mission_slm.h"
#include "offers/sales/sale_pack.h"
#include "offers/sales/sale_windows.h"
#include "progression/cupcake_factory/cup_cake_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

/// The value of `show_slot_machine_ads_item` that leaves the ad item out.
constexpr int kSlotMachineOnly = 1;
/// The value of `show_slot_machine_ads_item` that leaves the slot machine out.
constexpr int kNoSlotMachine = 2;

const TuningValues& Tuning() { return *RemoteConfigController::instance; }
// Returned for writing, since dressing btnWomenDay marks its event as opened.
EventData& Events() { return User().eventData; }
bool OnMapOf(std::string_view event) { return DataPlayScenes->nameEvent == event; }

// The order counts: btnWelcomeSale gives way to btnStarterPack by asking whether that one is
// shown, so the starter pack has to stay above it. Names are those of the nodes and are used
// elsewhere too, btnPiggyBank by FlyIn and shopBtn by HomeOf. A level is inclusive: 10 hides a
// button at levelMax 9 and shows it at 10. Within a row the fields must keep their order of
// declaration, as C++ demands of designated initializers.
constexpr MenuButton kButtons[] = {
    {.name = "btn777",
     .level = 10,
     .when =
         [] {
           // A tuning value of 2 leaves the slot machine out, 1 leaves out the ad item of the next
           // row, and others keep both. The love event's map is not excluded here, so the machine
           // can appear there.
           return Tuning().show_slot_machine_ads_item != kNoSlotMachine && !OnMapOf("halloween") &&
                  !OnMapOf("food_truck") && !OnMapOf("food_court");
         }},

    {.name = "showAdsItembtn",
     .level = 10,
     .when = [] { return Tuning().show_slot_machine_ads_item != kSlotMachineOnly; },
     .caption = AdRewards::ItemCaption},

    {.name = "btnStarterPack",
     .level = 3,
     .when = [] { return Player().buy_startpack == 0; },
     .caption = [] { return EventCountdownText(TimeLeft(RunTimeStartPack())); }},

    {.name = "btnWelcomeSale",
     .when = [] { return SalePack::NewWorldSaleIsOpen() && !Hub().menu->IsShown("btnStarterPack"); }},

    {.name = "iconSalePack",
     .when = [] { return SalePack::Offers(SalePack::BundleSaleState::Bundle); },
     .dress =
         [](engine::Node& button) {
           // Set on each refresh, so the picture follows whichever bundle is the month's at that
           // time.
           button.Find("icon")->Get<engine::Image>()->SetSprite(SalePack::BundleOfTheMonth().emblem);
         },
     .caption = [] { return EventCountdownText(TimeLeft(Events().dataPackSale.timeEnd)); }},

    {.name = "btnWeekendSale",
     .level = 10,
     .when = [] { return SalePack::Offers(SalePack::BundleSaleState::Weekly); },
     .caption = [] { return EventCountdownText(TimeLeft(Events().dataWeekendSale.timeEnd)); }},

    {.name = "btnMonthlySale",
     .level = 10,
     .when = [] { return SalePack::Offers(SalePack::BundleSaleState::Monthly); },
     .caption = [] { return EventCountdownText(TimeLeft(Events().dataMonthSale.timeEnd)); }},

    {.name = "btnEventplaying",
     .maps = OnMaps::kWorld,
     .when = EventPlaying::ShowsButton,
     .dress = EventPlaying::DressButton,
     .caption = EventPlaying::ButtonCountdown},

    {.name = "btnMotherDay", .when = EventMotherDay::ShowsButton, .caption = EventMotherDay::ButtonCountdown},

    {.name = "btnWomenDay",
     .maps = OnMaps::kWorld,
     .when =
         [] {
           // This level comes from remote tuning, so it is tested here and not in the row's
           // constant level. Collecting the reward takes the button away.
           return Player().levelMax >= Tuning().level_open_event_plaing &&
                  EventManager::Runs(EventSpecialState::LoveEvent) && !Events().dataEventLove.get_reward;
         },
     .dress = [](engine::Node&) { Events().dataEventLove.open_event = true; }},

    {.name = "btnLoveReward", .when = [] { return OnMapOf("love_event") && !Events().dataEventLove.get_reward; }},

    {.name = "btnHalloween",
     .maps = OnMaps::kWorld,
     .when = EventHalloween::ShowsButton,
     .dress = EventHalloween::DressButton},

    {.name = "btnBattePass", .when = EventManager::CheckBattlePass, .caption = BattlePass::ButtonCountdown},

    {.name = "btnPiggyBank",
     .when = PiggyBank::ShowsButton,
     .dress = PiggyBank::DressButton,
     .caption = PiggyBank::ButtonCountdown},

    {.name = "btnWorldMap", .level = 50, .maps = OnMaps::kWorld},

    {.name = "btnDailyBonus", .level = 3, .maps = OnMaps::kWorld, .dress = DailyBonus::DressButton},

    {.name = "dailymissionBtn", .level = 8, .dress = DailyMissionSLM::DressButton},

    {.name = "btnLeaderBoard", .maps = OnMaps::kWorld, .when = BoardsAreOn},

    {.name = "btnTournament", .level = kFirstTournamentLevel, .maps = OnMaps::kWorld, .when = BoardsAreOn},

    {.name = "btnFoodTruck", .when = EventFoodTruck::ShowsButton, .caption = EventFoodTruck::ButtonCountdown},

    {.name = "btnFoodCourt", .when = EventFoodCourt::ShowsButton, .caption = EventFoodCourt::ButtonCountdown},

    {.name = "btnSaleFoodTruck", .when = [] { return OnMapOf("food_truck") && !Events().dataEventFoodTruck.buySale; }},

    {.name = "btnSaleFoodCourt", .when = [] { return OnMapOf("food_court") && !Events().dataEventFoodCourt.buySale; }},

    {.name = "shopBtn",
     .level = 3,
     .dress =
         [](engine::Node& button) {
           // Set both ways, so the badge also goes when the doubling ends. Without an event
           // manager it is off.
           button.Find("double")->SetActive(EventManager::instance && EventManager::instance->CheckX2Gem());
         }},

    {.name = "showAdsGembtn",
     .level = 3,
     .dress =
         [](engine::Node& button) {
           // Only the exact value "old" keeps the first picture; with any other, icon_new is shown
           // in its place.
           const bool old = Tuning().test_icon_free_gem == "old";
           button.Find("icon")->SetActive(old);
           button.Find("icon_new")->SetActive(!old);
         }},

    {.name = "btnCupcake",
     .level = 23,
     .maps = OnMaps::kWorld,
     .when = [] { return static_cast<bool>(CupCakeControl::instance); }},

    {.name = "btnUpgrade",
     .maps = OnMaps::kWorld,
     .when = [] { return engine::HasScene(User().World().UpgradeScene(1)); }},

    {.name = "btnShopCustomer", .level = 3, .maps = OnMaps::kWorld},

    {.name = "btnBackCity", .maps = OnMaps::kEvents},
};

}  // namespace

// The table lasts as long as the program, so a caller may keep the span.
std::span<const MenuButton> MenuButtons() { return kButtons; }

}  // namespace zaffrin
