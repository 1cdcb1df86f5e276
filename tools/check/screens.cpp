// zaffrin-check screens: a tour of every scene and popup by taps, in every language, that reads what a player sees.

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "check/check.h"
#include "check/contact_sheet.h"
#include "check/parallel.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "core/text/languages.h"
#include "driver/commands.h"
#include "engine/draw/frame.h"
#include "engine/inspect.h"
#include "engine/widgets/scroll_view.h"
#include "platform/clock.h"
#include "server/server.h"

namespace zaffrin {
namespace {

using engine::Vec2;

// Worlds 0 to 4 each get a route of their own at the end of Routes.
constexpr int kWorldsToured = 5;

/// With today's bonus claimed, so that the map opens nothing by itself.
constexpr char kSettled[] = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00"}})";
/// A heart short, with the next one due in ten minutes.
constexpr char kHeartShort[] =
    R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "heart": 4, "timeunheart": "03/04/2031 15:30:00"}})";

/// The stand-in server's secret, which the game is given as its own.
constexpr char kServerSalt[] = "screens-tour-key";

// Which event is on depends on the clock's day. The food_truck and food_court routes take the same
// steps with the same save, and differ only in the day: a Friday for the truck, the Monday after
// it for the court.
constexpr char kTruckDay[] = "2031-03-07T10:00:00Z";
constexpr char kHalloweenDay[] = "2031-10-16T15:20:07Z";
constexpr char kCourtDay[] = "2031-03-10T10:00:00Z";
/// A day of the chef's challenge, and of the weekly cakes.
constexpr char kChallengeDay[] = "2031-03-05T15:20:07Z";
constexpr char kCakeDay[] = "2031-03-03T10:00:00Z";

/// Settled, and with the opening pack bought, so that the map opens the same offers in every language.
constexpr char kPackBought[] = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1}})";
/// Named, for the tournament's board.
constexpr char kNamed[] = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "playerName": "Ada"}})";
/// The seaside's last restaurant fully upgraded, so that its last level can be won.
constexpr char kLastKeyDue[] = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1,
  "dataUpgrade": [{"listdataUpgradeString": [
    {"id": ["donut", "juice", "strawberry", "sprinkles", "chocolate", "coffee", "pistachio", "cream", "donutkitchen",
            "juicekitchen", "coffeekitchen", "donutspace"], "value": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]},
    {"id": ["patty", "bun", "soda", "cheese", "fries", "lettuce", "tomato", "ketchup", "bacon", "grill", "fountain",
            "fryer", "tray", "rack"], "value": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]},
    {"id": ["fish", "lagoon", "lemon", "corn", "lobster", "chilli", "herbs", "brazier", "barrel", "steamer", "boiler",
            "table"], "value": [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3]}]}]}})";

/// One screen of the tour: a prepared player, and the lines of zaffrin-drive's input that reach it from the start
/// screen. A `tap` waits until its target can be tapped. The route has arrived when `arrives` is the top popup, or
/// the scene with no popup open, or a handler that can be tapped.
struct Route {
  // Also the name of the picture and what the options select by. The short rows in Routes fill the
  // first six members by position, and designated ones must follow the order of declaration, so a
  // new member belongs after these six.
  std::string name;
  // Text with "::" in it is taken for a handler. An empty text accepts any scene, as long as no
  // popup is open.
  std::string arrives;
  std::vector<std::string> steps;
  // A world, counted from 0, and how far the player has come in it: routes at "0:20" go on to tap
  // level21, and the one at "0:114" taps level115. An empty text gives the player no progress
  // option.
  std::string progress = "1:40";
  // JSON that is merged with the language before the launch, so a row never sets the language
  // itself.
  std::string save = kSettled;
  std::string now = "2031-03-04T15:20:07Z";
  // Left empty by the rows; ServeBoards fills it in for the online routes.
  std::vector<std::pair<std::string, std::string>> settings = {};
  // Repeat leaves the seed out of its command when it is 1, so the two must change together.
  std::uint64_t seed = 1;
  std::vector<std::pair<std::string, std::string>> store = {};
  /// Talks to the stand-in server, with the boards on.
  bool online = false;
};

/// From the start screen to a quiet world map, and on.
std::vector<std::string> Map(std::vector<std::string> then = {}) {
  // Puts its own command before the given ones: Map({"back"}) is "map" and then "back".
  then.insert(then.begin(), "map");
  return then;
}
/// Into the first open level of the map, and on.
std::vector<std::string> Level(std::vector<std::string> then = {}) {
  // Unlike Map alone, closes the ads first. The steps passed in run once the level has had a
  // moment to begin, so Level({"wait 240"}) waits inside the level.
  then.insert(then.begin(), {"ads close", "map", "tap ItemSelectLevel::ClickMe", "tap PopUpSelectMap::Play", "wait 3"});
  return then;
}
std::vector<std::string> Settings(std::string tap) { return Map({"tap SettingControl::Init", "tap " + tap}); }
std::vector<std::string> CustomerShop(std::string tap) {
  return Map({"tap SelectLevelControl::OpenShopCustomer", "wait 1", "tap " + tap});
}

/// To add a screen, add its row.
std::vector<Route> Routes() {
  // A row that stops early takes the defaults for the rest. "hud" gives only a name, a handler and
  // steps, so it plays at "1:40" with the settled save, and has arrived once the pause button can
  // be tapped. "first_lesson" gives an empty progress and the save "{}" to get a new player
  // instead.
  std::vector<Route> routes{
      {"start_screen", "splash", {}, ""},
      {"first_lesson", "", {"tap DataLevelControl::Play", "wait 3"}, "", "{}"},
      {"hud", "UIControl::OpenPause", Level()},
      {"pause_menu", "pause_menu", Level({"tap UIControl::OpenPause"})},
      {"quit_confirmation", "quit_confirmation", Level({"tap UIControl::OpenPause", "tap UIControl::ConfirmQuit"})},
      {"rescue", "rescue", Level({"wait 240"})},
      {"lose", "results", Level({"wait 240", "tap NotiEndGame::close"})},
      {"replay", "replay", Level({"wait 240", "tap NotiEndGame::close", "tap EndGameControl::InitReplay"})},
      {"win", "results", {"ads close", "map", "tap level3", "tap PopUpSelectMap::Play", "wait 3", "autoplay"}, "0:5"},
      {"heart_top_up", "heart_top_up", Map({"tap SelectLevelControl::ClickOpenPopUp"}), "1:40", kHeartShort},
      {"confirm_quit", "confirm_quit", Map({"back"})},
      {"buy_item", "buy_item", Map({"tap ItemSelectLevel::ClickMe", "tap BoosterCells::ClickItem(0)"})},
      {"big_sale",
       "big_sale",
       {"tap DataLevelControl::Play"},
       "0:45",
       R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "showBigSale": 0}})"},
      {"level_start", "level_start", Map({"tap ItemSelectLevel::ClickMe"})},
      {"gift_info", "gift_info", Map({"tap GiftSLM::ClickThis"})},
      {"ad_card", "ad_card", Map({"tap AdRewards::OpenPopUpShowItem"})},
      {"daily_bonus", "daily_bonus", {"tap DataLevelControl::Play"}, "1:40", "{}"},
      {"day7_gift",
       "day7_gift",
       {"tap DataLevelControl::Play", "tap DailyBonus::ClaimDaily(1)", "wait 2"},
       "0:13",
       R"({"publicData": {"day": 6, "getcustomer": 0, "buy_startpack": 1}})"},
      {"gem_top_up", "gem_top_up", Map({"tap SelectLevelControl::Upgrade", "tap UpgradeControl::OpenGetMoreSpoon"})},
      {"shop_item_info", "shop_item_info",
       Map({"tap ShopControl::OpenShop(0)", "tap ShopControl::OpenShop(1)", "tap ShopControl::OpenInfoItem(0)"})},
      {"coin_top_up", "coin_top_up", Map({"tap PopupStack::Show(coin_top_up)"})},
      {"settings", "settings", Map({"tap SettingControl::Init"})},
      {"help", "help_pages", Settings("SettingControl::HelpBT")},
      {"avatars", "avatar_list", Settings("SettingControl::OpenAvatar")},
      {"languages", "choose_language", Settings("SettingControl::ChooseLanguage")},
      {"world_select", "SelectWorldMap", Map({"tap SelectLevelControl::ClickWorldMap"})},
      {"upgrades", "UpgradeControl::CloseUpgrade", Map({"tap SelectLevelControl::Upgrade"})},
      {"upgrade_card", "upgrade_card", Map({"tap SelectLevelControl::Upgrade", "tap ItemUpgrade::ClickMe"})},
      {"upgrade_coin_top_up", "coin_top_up",
       Map({"tap SelectLevelControl::Upgrade", "tap ItemUpgrade::ClickMe", "tap UpgradeControl::OpemGetMoreCoin"})},
      {"customer_shop", "ShopCustomer::CloseShop", Map({"tap SelectLevelControl::OpenShopCustomer"})},
      {"shop_bundle", "shop_bundle", CustomerShop("ShopCustomer::ClickBundle")},
      {"shop_everyone", "shop_everyone", CustomerShop("ShopCustomer::ClickUnlockAll")},
      {"shop_help", "ShopCustomer::ClosepopupTut", CustomerShop("ShopCustomer::ClickpopupTut")},
      {"customer_info", "customer_info", CustomerShop("ThanhShopCustomer::ClickInfo")},
      {"piece_top_up", "piece_top_up", CustomerShop("ShopCustomer::OpenPiece")},
      {"end_big_sale",
       "end_big_sale",
       {"tap DataLevelControl::Play", "tap MapOffers::CloseBigSale"},
       "0:45",
       R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "showBigSale": 0}})"},
      {"welcome_reward",
       "welcome_reward",
       {"tap DataLevelControl::Play"},
       "2:0",
       R"({"publicData": {"buy_startpack": 1, "newData1_46": {"welcome": 1}}})"},
      {"cupcake_factory", "cupcake_upgrade", Map({"tap CupcakeUpgrade::ClickButton"})},
      {"cupcake_open", "cupcake_open", Map({"tap CupcakeUpgrade::ClickButton", "tap CupcakeUpgrade::Collect"}), "0:30",
       R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "Item": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0]}})"},
      {"free_gem", "free_gem", Map({"tap ShopControl::OpenShop(2)", "tap ShopControl::OpenFreeGem"})},
      {"daily_missions", "daily_missions", Map({"tap SelectLevelControl::OpenDailyMission"})},
      {"battle_pass", "battle_pass", Map({"tap BattlePass::OpenBattePass"})},
      {"kitty_bank", "kitty_bank", Map({"tap PiggyBank::OpenPopupPiggyBank"})},
      {"starter_pack", "starter_pack", Map({"tap MapOffers::OpenStarterPack"})},
      {"sale", "sale", Map({"tap SalePack::OpenChosen"})},
      {"sugar_event", "sugar_popup", Map({"tap ItemSelectLevel::ClickMe", "tap IconSugarEvent::ClickButton"}), "0:20",
       kSettled, "2031-03-03T10:00:00Z"},
      {"wheel", "spin_popup", Map({"tap ItemSelectLevel::ClickMe", "tap IconSpinEvent::ClickButton"}), "0:20", kSettled,
       "2031-03-05T10:00:00Z"},
      {"wheel_after_win",
       "wheel",
       {"ads close", "map", "tap level21", "tap PopUpSelectMap::Play", "wait 3", "autoplay", "tap EndGameControl::SLM"},
       "0:20",
       kSettled,
       "2031-03-05T10:00:00Z"},
      {"rovu_event", "rovu_popup", Map({"tap ItemSelectLevel::ClickMe", "tap IconRovuEvent::ClickButton"}), "0:20",
       kSettled, "2031-03-07T10:00:00Z"},
      {"slot_machine", "slot_machine", Map({"tap PopupStack::Show(slot_machine)"}), "0:30"},
      {"ticket_top_up", "ticket_top_up", Map({"tap PopupStack::Show(slot_machine)", "tap DailySpin::Spin"}), "0:30",
       R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "Item": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})"},
      {"ticket_pack", "ticket_pack", Map({"tap PopupStack::Show(slot_machine)", "tap DailySpin::ClickTicketPack"}),
       "0:30", R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "spin": 25, "spin_no_reset": 25}})"},
      {"playing_event", "playing_event", Map({"tap btnEventplaying"}), "0:30", kSettled, "2031-03-05T15:20:07Z"},
      {"mother_day", "mother_day", Map({"tap btnMotherDay"}), "0:30", kSettled, "2031-05-10T15:20:07Z"},
      {"halloween_event", "halloween_event", Map({"tap btnHalloween"}), "0:30", kSettled, "2031-10-16T15:20:07Z"},
      {"food_truck", "food_truck", {"tap DataLevelControl::Play"}, "0:30", kSettled, kTruckDay},
      {"food_court", "food_court", {"tap DataLevelControl::Play"}, "0:30", kSettled, "2031-03-10T10:00:00Z"},
      {"food_truck_end",
       "food_truck_end",
       {"ads close", "tap DataLevelControl::Play", "tap EventFoodTruck::GotoFoodTruckScene", "wait 2",
        "tap PopupStack::CloseTop", "tap stop1", "tap PopUpSelectMap::PlayEvent", "wait 3", "autoplay"},
       "0:30",
       R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1}})",
       kTruckDay},
      {.name = "leaderboard",
       .arrives = "LearderBoardController::ClickRankStar",
       .steps = Map({"tap PopupStack::Show(leaderboard)"}),
       .save = kNamed,
       .online = true},
      {.name = "tournament_name",
       .arrives = "BoardDialog::OKName",
       .steps = Map({"tap PopupStack::Show(tournament)"}),
       .online = true},
      {.name = "tournament",
       .arrives = "Tournament::CollectGift(0)",
       .steps = Map({"tap PopupStack::Show(tournament)"}),
       .save = kNamed,
       .online = true},
      // The board lets the game hear of the tournament; the next map that it enters tells of it.
      {.name = "tournament_notice",
       .arrives = "tournament_notice",
       .steps = Map({"tap PopupStack::Show(tournament)", "wait 2", "map", "tap SelectLevelControl::ClickWorldMap",
                     "tap WorldSelect::Travel(1)"}),
       .save = kNamed,
       .online = true},
      {.name = "food_truck_sale",
       .arrives = "food_truck_sale",
       .steps = {"ads close", "tap DataLevelControl::Play", "tap EventFoodTruck::GotoFoodTruckScene", "wait 2",
                 "tap PopupStack::CloseTop", "tap btnSaleFoodTruck"},
       .progress = "0:30",
       .save = kPackBought,
       .now = kTruckDay},
      {.name = "food_court_sale",
       .arrives = "food_court_sale",
       .steps = {"ads close", "tap DataLevelControl::Play", "tap EventFoodCourt::GotoFoodCourt", "wait 2",
                 "tap PopupStack::CloseTop", "tap btnSaleFoodCourt"},
       .progress = "0:30",
       .save = kPackBought,
       .now = kCourtDay},
      {.name = "food_court_end",
       .arrives = "food_court_end",
       .steps = {"ads close", "tap DataLevelControl::Play", "tap EventFoodCourt::GotoFoodCourt", "wait 2",
                 "tap PopupStack::CloseTop", "tap ItemSelectLevel::ClickMe", "tap PopUpSelectMap::PlayEvent", "wait 3",
                 "autoplay"},
       .progress = "0:30",
       .save = kPackBought,
       .now = kCourtDay},
      {.name = "halloween_end",
       .arrives = "halloween_end",
       .steps = {"ads close", "map", "tap btnHalloween", "tap EventHalloween::PlayHalloweenEvent", "wait 2",
                 "tap PopupStack::CloseTop", "tap ItemSelectLevel::ClickMe", "tap PopUpSelectMap::PlayEvent", "wait 3",
                 "autoplay"},
       .progress = "0:30",
       .save = kPackBought,
       .now = kHalloweenDay},
      {.name = "halloween_prize",
       .arrives = "halloween_prize",
       .steps = {"tap DataLevelControl::Play"},
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00"},
                   "eventData": {"dataHalloween": {"level_index": 30, "timeEnd": "11/21/2031 00:00:00"}}})",
       .now = kHalloweenDay},
      {.name = "love_announcement",
       .arrives = "love_announcement",
       .steps = Map({"tap PopupStack::Show(love_announcement)"})},
      {.name = "love_preview",
       .arrives = "love_preview",
       .steps = {"ads close", "map", "tap PopupStack::Show(love_announcement)", "tap SelectLevelControl::PlayNewEvent",
                 "wait 2", "tap PopupStack::CloseTop", "tap PopupStack::Show(love_preview)"},
       .save = kPackBought},
      {.name = "love_end",
       .arrives = "love_end",
       .steps = {"ads close", "map", "tap PopupStack::Show(love_announcement)", "tap SelectLevelControl::PlayNewEvent",
                 "wait 2", "tap PopupStack::CloseTop", "tap ItemSelectLevel::ClickMe", "tap PopUpSelectMap::PlayEvent",
                 "wait 3", "autoplay"},
       .save = kPackBought},
      {.name = "love_prize",
       .arrives = "love_prize",
       .steps = {"tap DataLevelControl::Play"},
       .save =
           R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00"}, "eventData": {"dataEventLove": {"level_index": 30}}})"},
      {.name = "all_keys",
       .arrives = "all_keys",
       .steps = {"ads close", "map", "tap level115", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::Greate"},
       .progress = "0:114",
       .save = kLastKeyDue},
      // The map points at a booster gift that has come within reach.
      {.name = "booster_gift_card",
       .arrives = "booster_gift_card",
       .steps = {"tap DataLevelControl::Play", "tap TutorialControl::ClickButton"},
       .progress = "0:30",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1,
                                  "firstcollect": [1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1]}})"},
      // Below the sales' level, a run's first map offers a bundle.
      {.name = "customer_bundle",
       .arrives = "customer_bundle",
       .steps = {"tap DataLevelControl::Play"},
       .progress = "0:3",
       .save = kPackBought},
      {.name = "bundle_pack",
       .arrives = "bundle_pack",
       .steps = {"tap DataLevelControl::Play"},
       .progress = "0:3",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1},
                   "dataCustomer": {"buyBundleCustomer": true}})"},
      // After every eighth interstitial, when the draw skips the free gems.
      {.name = "remove_ads",
       .arrives = "remove_ads",
       .steps = {"tap DataLevelControl::Play"},
       .progress = "0:3",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1, "countAdsForce": 8}})",
       .seed = 4,
       .store = {{"percent_show_freegem", "70"}, {"percent_show_nextlevel", "0"}}},
      {.name = "reward_box",
       .arrives = "reward_box",
       .steps = {"ads close", "map", "tap level21", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::SLM"},
       .progress = "0:20",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1},
                   "eventData": {"dataEventGameSugar": {"countWin": 50}}})",
       .now = kCakeDay},
      {.name = "mission_reminder",
       .arrives = "mission_reminder",
       .steps = {"ads close", "map", "tap btnEventplaying", "tap EventPlaying::Go", "tap PopUpSelectMap::Play",
                 "wait 3", "wait 240", "tap NotiEndGame::close"},
       .progress = "0:30",
       .save = kPackBought,
       .now = kChallengeDay},
      // A stage's gift, opened by the key won on its last level, asks in turn for a rating and for the fan page; the
      // stage it reveals asks for a rating again, of a player who has not given one. The gift's gems and the level's
      // coins land first.
      {.name = "rate",
       .arrives = "rate",
       .steps = {"ads close", "map", "tap level17", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::Greate", "wait 3"},
       .progress = "0:16",
       .save = kPackBought},
      {.name = "feedback",
       .arrives = "feedback",
       .steps = {"ads close", "map", "tap level17", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::Greate", "wait 3", "tap MapPrompts::Rate4sao"},
       .progress = "0:16",
       .save = kPackBought},
      {.name = "fan_page",
       .arrives = "fan_page",
       .steps = {"ads close", "map", "tap level23", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::Greate", "wait 3"},
       .progress = "0:22",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1, "rateInGame": true}})"},
      // Beyond the first world, a gift asks for whatever the player has not yet done.
      {.name = "sign_in",
       .arrives = "sign_in",
       .steps = {"ads close", "map", "tap level19", "tap PopUpSelectMap::Play", "wait 3", "autoplay",
                 "tap EndGameControl::Greate", "wait 3"},
       .progress = "1:18",
       .save = R"({"publicData": {"timedailybonus": "01/01/2040 00:00:00", "buy_startpack": 1, "rateInGame": true,
                                  "likeFanPage": true}})"},
  };
  // All four pages arrive at the same popup, so only the last tap tells them apart. Page 0 is
  // tapped twice, which keeps the rows alike.
  for (int page = 0; page < 4; ++page)
    routes.push_back({fmt::format("map_shop_{}", page), "map_shop",
                      Map({"tap ShopControl::OpenShop(0)", fmt::format("tap ShopControl::OpenShop({})", page)})});
  // Starts at 1 because the "help" row already shows page 0. The arrival is the same for every
  // page here too, and the added tap picks the page.
  for (int page = 1; page < 4; ++page) {
    routes.push_back({fmt::format("help_{}", page), "help_pages", Settings("SettingControl::HelpBT")});
    routes.back().steps.push_back(fmt::format("tap SettingControl::ChoiseHelp({})", page));
  }
  // The progress runs from "0:1" to "4:1". The map's scene is not named, so any scene without an
  // open popup will do.
  for (int world = 0; world < kWorldsToured; ++world)
    routes.push_back({fmt::format("map_world{}", world), "", Map(), fmt::format("{}:1", world)});
  return routes;
}

// The patch goes into publicData member by member: {"publicData": {"heart": 4}} with language 2
// keeps the heart and gains currentLanguage 2. An empty save is not valid JSON, so it is read as
// an empty object.
std::string Merged(std::string_view save, int language) {
  nlohmann::json patch = nlohmann::json::parse(save.empty() ? "{}" : save);
  patch.merge_patch({{"publicData", {{"currentLanguage", language}}}});
  return patch.dump();
}

/// The command that repeats a route, for a person to paste.
std::string Repeat(const Route& route, int language) {
  // Options are added only where the route departs from the defaults, which keeps the command
  // short.
  std::string options;
  if (route.seed != 1) options += fmt::format(" --seed {}", route.seed);
  if (!route.progress.empty()) options += " --progress " + route.progress;
  for (const auto& [key, value] : route.settings) {
    // The server that the tour started is gone by then; zaffrin-server listens here by default.
    const bool url = route.online && key == "server.url";
    options += fmt::format(" --set {}={}", key, url ? "http://127.0.0.1:8137" : value);
  }
  for (const auto& [key, value] : route.store) options += fmt::format(" --store {}={}", key, value);
  // The doubled backslash leaves a literal \n in the command, which the shell's printf turns into
  // a line break. Steps "map" and "back" become "wait 2\nmap\nwait 1\nback\nwait 1". The fixed
  // waits take the place of the waiting for a target that Visit does.
  std::string input = "wait 2";
  for (const std::string& step : route.steps) input += "\\n" + step + "\\nwait 1";
  // The server goes to the background with the salt and the time that the route expects, or its
  // answers would not fit the player's day.
  const std::string server =
      route.online ? fmt::format("zaffrin-server --salt {} --now {} & ", kServerSalt, route.now) : "";
  // The steps stand in printf's format and in single quotes, and the save in single quotes too. A
  // step must therefore hold no single quote and no percent sign, and a save no single quote. The
  // save is passed by process substitution, which needs a shell such as bash.
  return fmt::format("{}printf '{}\\nscreen\\n' | zaffrin-drive --now {} --save <(echo '{}'){}", server, input,
                     route.now, Merged(route.save, language), options);
}

bool Arrived(const Route& route, const Driver& driver) {
  // While the loading screen shows, whatever lies behind it does not count as reached.
  if (LoadingControl::IsShowing()) return false;
  // A handler that can be tapped is proof enough, so scene and popups are not looked at.
  if (route.arrives.find("::") != std::string::npos) return driver.CanTap(route.arrives);
  const Screen screen = driver.Look();
  // With popups open only the top one counts. A route with an empty arrival thus has not arrived
  // until they are all closed.
  if (!screen.popups.empty()) return screen.popups.back() == route.arrives;
  return route.arrives.empty() || screen.scene == route.arrives;
}

/// How much of a target's box must be on the screen, across and down.
constexpr float kMostlyShown = 0.85f;

// True for lower-case words or numbers joined by at least one underscore, with nothing else around
// them: "daily_bonus" matches, while "Play", "play" and "daily bonus" do not. A plain single word
// passes, since it may well be real text.
bool LooksLikeKey(const std::string& text) {
  static const std::regex key("[a-z0-9]+(_[a-z0-9]+)+");
  return std::regex_match(text, key);
}

bool InScroll(const engine::Node& node) { return node.GetInParents<engine::ScrollView>() != nullptr; }

/// Reads what the player sees: texts that fit and are translated, and targets on the screen.
void Inspect(const std::string& where, const Driver& driver, Report& report) {
  // The driver's own view of the screen already says whether each text fits its place; this only
  // reports it and counts the texts read.
  for (const Screen::Text& text : driver.Look().texts) {
    report.Expect(text.fits, "{}: {} does not fit: \"{}\"", where, text.path, text.text);
    ++report.figures["texts"];
  }
  for (const engine::Text* text : engine::ShownTexts()) {
    const std::string shown{engine::Trim(text->text())};
    const bool untranslated = !text->key().empty() && !CustomLocalization::Exists(text->key());
    // Catches a raw key in two ways: the text names a key that has no translation, or what is
    // shown has the look of one, even where the text names no key. Trimming keeps spaces around a
    // key from hiding it.
    report.Expect(!untranslated && !LooksLikeKey(shown), "{}: {} shows the key \"{}\"", where, text->node().Path(),
                  shown);
  }
  // Centred on half the canvas and as large as the canvas, so it spans from zero to the full size
  // both ways.
  const engine::Rect window = engine::Rect::Around(engine::kCanvas / 2, engine::kCanvas);
  for (const engine::Target& target : engine::ShownControls()) {
    // Menus that slide away while a popup shows are out of reach, and so are a scroll's hidden rows.
    if (!target.point || InScroll(target.control->node()) || target.bounds.Empty()) continue;
    // A button's reach may pass the edge a little; the button itself may not.
    const Vec2 size = target.bounds.Size();
    const Vec2 shown = target.bounds.Within(window).Size();
    // Each direction is tested alone. A button 200 wide passes with 180 of its width on the screen
    // and fails with 160, however much of its height shows.
    report.Expect(shown.x >= kMostlyShown * size.x && shown.y >= kMostlyShown * size.y,
                  "{}: {} is partly off the screen, at {:.0f} {:.0f} to {:.0f} {:.0f}", where,
                  target.control->node().Path(), target.bounds.min.x, target.bounds.min.y, target.bounds.max.x,
                  target.bounds.max.y);
  }
}

// The longest wait for a tap's target, and for the arrival at the end.
constexpr double kStepLimit = 12;
// Waited after the arrival and before anything is read, so that the texts, the targets and the
// picture belong to the same settled screen.
constexpr double kSettle = 1.2;

/// Plays one route in one language, and reads the screen that it reaches. Notes the popups that were open there.
std::optional<engine::Bitmap> Visit(const Route& route, int language, Report& report) {
  // The index into kLanguages is also the number written to the save as the current language, so
  // the order of that list has to agree with the game's numbering.
  const std::string where = fmt::format("{} in {}", route.name, kLanguages[language].name);
  Driver driver;
  const Outcome launched = driver.Launch({.now = route.now,
                                          .seed = route.seed,
                                          .settings = route.settings,
                                          .progress = route.progress,
                                          .save = Merged(route.save, language),
                                          .store = route.store});
  report.Expect(static_cast<bool>(launched), "{}: {}", where, launched.error);
  if (!launched) return {};
  // The result is not used: if the button never comes, the steps or the arrival fail and say
  // where.
  driver.WaitUntil([&] { return driver.CanTap("DataLevelControl::Play"); }, kStepLimit);
  for (const std::string& step : route.steps) {
    // Waits for the target that follows "tap ", so a route needs no pauses for windows that are
    // still opening. A target that never comes is left to the command itself, which then reports
    // the failure.
    if (step.starts_with("tap ")) {
      const std::string target = step.substr(4);
      driver.WaitUntil([&] { return driver.CanTap(target); }, kStepLimit);
    }
    // Parsing without exceptions turns a malformed answer into a discarded value. That is no
    // object, so it counts as a failed step with an empty reason.
    const auto answer = nlohmann::json::parse(RunCommand(driver, step), nullptr, false);
    const bool ok = answer.is_object() && answer.value("ok", false);
    report.Expect(ok, "{}: {} failed: {}", where, step, answer.is_object() ? answer.value("error", "") : "");
    // Later steps would start from the wrong screen and only add failures that follow from this
    // one. Without a result, Tour has no picture for the language.
    if (!ok || !driver.running()) return {};
    driver.Wait(0.5);
  }
  const bool arrived = driver.WaitUntil([&] { return Arrived(route, driver); }, kStepLimit);
  driver.Wait(kSettle);
  const Screen screen = driver.Look();
  // A route that missed its screen still goes on to be read and painted, so the picture shows
  // where it ended up. Its popups are not noted, though, and so do not count as toured.
  report.Expect(arrived, "{}: it did not reach {}, but {} with popups [{}]", where,
                route.arrives.empty() ? "its screen" : route.arrives, screen.scene, fmt::join(screen.popups, " "));
  // A popup counts as toured once its texts and targets have been read.
  if (arrived) report.notes.insert(report.notes.end(), screen.popups.begin(), screen.popups.end());
  Inspect(where, driver, report);
  report.ExpectNoProblems();
  return engine::Paint(driver.game().runtime().Draw());
}

// One case covers a route in all languages, one after the other, each with a new game from the
// start screen.
void Tour(const Route& route, const std::filesystem::path& out, Report& report) {
  std::vector<engine::Bitmap> pictures;
  for (int language = 0; language < std::ssize(kLanguages); ++language) {
    // Marks where this language's failures begin, so that the command added below goes to them
    // alone and carries the right language.
    const std::size_t before = report.failures.size();
    std::optional<engine::Bitmap> picture = Visit(route, language, report);
    for (std::size_t i = before; i < report.failures.size(); ++i)
      report.failures[i] += fmt::format("\n    {}", Repeat(route, language));
    if (!picture) continue;
    // Without an output folder the visits and their checks still run, and only the files are left
    // out.
    if (!out.empty()) {
      const std::filesystem::path file = out / kLanguages[language].code / (route.name + ".png");
      // Does nothing if the folder exists, so routes that run side by side can share a language's
      // folder.
      std::filesystem::create_directories(file.parent_path());
      report.Expect(engine::WritePng(*picture, file.c_str()), "cannot write {}", file.string());
    }
    // Moved only now, as writing the file above still needs the picture.
    pictures.push_back(std::move(*picture));
  }
  // One sheet for each route, in a folder beside those of the languages. A language whose visit
  // broke off is missing from it.
  const std::filesystem::path sheet = out / "sheets" / (route.name + ".png");
  if (!out.empty() && !pictures.empty())
    report.Expect(WriteContactSheet(std::move(pictures), Vec2{640, 360}, 4, sheet), "cannot write {}", sheet.string());
}

/// The popups that the tour does not reach yet, and why. Each is listed on every run; a row of Routes takes it off.
const std::map<std::string, std::string> kUntoured{
    {"weekly_character", "a figure beside the results, not a popup"},
    {"reward_list", "no screen of the game hands it a list of rewards to open with"},
};

/// Nodes in the lists that only hold popups.
const std::set<std::string> kGroups{"weekly_popups", "weekly_level", "event_ends"};

/// Every popup that the hub and a level declare, by the name that the popup stack gives it.
void ListPopups(Report& report) {
  Driver driver;
  // Leaves its findings as notes, which CheckScreens takes from the first report as the popups
  // that the tour has to reach.
  const Outcome launched = driver.Launch({.progress = "0:1"});
  report.Expect(static_cast<bool>(launched), "{}", launched.error);
  if (!launched) return;
  // A child of the list is a popup itself, unless it is one of the groups, whose own children are
  // then taken instead. It looks one level down and no further. The "blocker" node is no popup and
  // is skipped.
  const auto list = [&](engine::Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      engine::Node& popup = node.Child(i);
      if (kGroups.contains(popup.name())) {
        for (int j = 0; j < popup.ChildCount(); ++j) report.notes.push_back(popup.Child(j).name());
      } else if (popup.name() != "blocker") {
        report.notes.push_back(popup.name());
      }
    }
  };
  engine::Examine(WorldMapScene(), [&](engine::Node& root) {
    if (engine::Node* popups = root.Find("hub/popups")) list(*popups);
  });
  const DataBaseWorldMap& first = Tables().listBaseDataWorldMap[0];
  // A level has no path to its list that is known here, so the list is found as the parent of the
  // pause menu, and the menu's siblings are taken with it.
  engine::Examine(first.LevelScene(first.structMap[0].indexScenes), [&](engine::Node& root) {
    if (engine::Node* pause = root.Find("pause_menu"); pause && pause->parent()) list(*pause->parent());
  });
  // If the nodes were renamed, nothing would be declared, and the tour would count as complete
  // without having reached a single popup.
  report.Expect(!report.notes.empty(), "no popup list was found");
}

/// The stand-in server, in a process of its own: the tour's cases are forked from this one, and a fork must not take
/// over the server's threads in the middle of their work, with their locks held.
class BoardServer {
 public:
  explicit BoardServer(const server::Options& options) {
    // The child sends its address through `up`. Nothing is ever written to the lifeline: the
    // server runs for as long as its other end is open.
    int up[2], lifeline[2];
    if (pipe(up) != 0 || pipe(lifeline) != 0) throw std::runtime_error("cannot make a pipe for the stand-in server");
    // fork copies what is still in the output buffers, and text left there could be printed twice.
    std::fflush(nullptr);
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("cannot start the stand-in server");
    if (child_ == 0) {
      close(up[0]);
      // The child must give up its own copy of the writing end. While it held one, its read from
      // the lifeline would never see the end.
      close(lifeline[1]);
      Serve(options, up[1], lifeline[0]);
    }
    // For the same reason the parent drops its copy here. If the child dies early, the read below
    // then ends instead of waiting for ever.
    close(up[1]);
    close(lifeline[0]);
    lifeline_ = lifeline[1];
    // Reads byte by byte up to the line break that Serve adds, or to the end of the pipe if the
    // child has gone. An empty address therefore means that the server did not start.
    for (char c; read(up[0], &c, 1) == 1 && c != '\n';) url_ += c;
    close(up[0]);
    if (url_.empty()) throw std::runtime_error("the stand-in server did not start");
  }
  ~BoardServer() {
    // Closing comes first, since it is what makes the child leave; waiting first would never end.
    // Processes forked while this object lives hold copies of this end, so they must be gone as
    // well before the server stops.
    close(lifeline_);
    waitpid(child_, nullptr, 0);
  }
  // A copy would close the same descriptor and wait for the same child a second time.
  BoardServer(const BoardServer&) = delete;
  BoardServer& operator=(const BoardServer&) = delete;

  const std::string& Url() const { return url_; }

 private:
  /// Serves until the lifeline's other end is closed.
  [[noreturn]] static void Serve(const server::Options& options, int up, int lifeline) {
    try {
      // Created after the fork, so the server's threads start in the process that they are to run
      // in.
      const server::Server server(options);
      const std::string url = server.Url() + "\n";
      if (write(up, url.data(), url.size()) == static_cast<ssize_t>(url.size())) {
        // The read blocks until the last copy of the other end is closed, then returns 0. The
        // system closes it when the parent dies too, so the server does not stay behind.
        for (char c; read(lifeline, &c, 1) > 0;) {
        }
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
    // Ends the child here, without returning into the parent's code or running the exit handlers
    // that it inherited. The status is success even after an error, as the parent learns of a
    // failure from the missing address.
    _exit(EXIT_SUCCESS);
  }

  pid_t child_ = -1;
  int lifeline_ = -1;
  std::string url_;
};

/// The boards' routes talk to a stand-in server, whose clock stands still at their time.
std::unique_ptr<BoardServer> ServeBoards(std::vector<Route>& routes) {
  // A selection without any online route starts no server, and the caller gets a null pointer.
  const auto online = std::ranges::find(routes, true, &Route::online);
  if (online == routes.end()) return nullptr;
  // One server with one clock serves all the online routes, and the first one sets its time. They
  // must therefore share the same `now`, which they do by leaving it at its default, and it must
  // be a valid time, as the result is used unchecked.
  const platform::UtcTime now = *platform::ParseUtc(online->now);
  auto server = std::make_unique<BoardServer>(
      server::Options{.salt = kServerSalt, .clock = [now] { return std::chrono::floor<std::chrono::seconds>(now); }});
  for (Route& route : routes) {
    if (!route.online) continue;
    // The game gets the same salt as the server, and the address is known only once the server is
    // up, so these cannot stand in the rows.
    route.settings.insert(route.settings.end(),
                          {{"server.url", server->Url()}, {"server.salt", kServerSalt}, {"server.boards", "true"}});
  }
  return server;
}

void CheckScreens(const CheckOptions& options, Report& report) {
  std::vector<Route> routes = Routes();
  // Filters before the server is started, so that it runs only for routes that will use it.
  std::erase_if(routes, [&](const Route& route) { return !options.Wants(route.name); });
  // Held until the end of the function, as the cases talk to it during RunCases. It must also come
  // before the cases are made: each of them copies its route, and a later change to the settings
  // would not reach the copy.
  const std::unique_ptr<BoardServer> server = ServeBoards(routes);
  // Always the first case, whatever was selected, because the code below takes its report by
  // position.
  std::vector<Case> cases{{"", ListPopups}};
  for (const Route& route : routes) {
    // Captured by copy, so a case depends on nothing in this loop.
    cases.push_back(
        {fmt::format("screens {}", route.name), [=, out = options.out](Report& own) { Tour(route, out, own); }});
  }
  std::vector<Report> reports = RunCases(cases);
  const std::set<std::string> declared(reports[0].notes.begin(), reports[0].notes.end());
  std::set<std::string> seen;
  for (const Report& one : reports) {
    report.Add(one);
    // The first report's notes are the declared popups, not visited ones. Counting them as seen
    // would make the comparison below pass every time.
    if (&one != &reports[0]) seen.insert(one.notes.begin(), one.notes.end());
  }
  // Only a full run can tell what the tour misses; with a selection, most popups are unseen for
  // good reason.
  if (options.only.empty()) {
    for (const std::string& popup : declared) {
      if (kUntoured.contains(popup)) {
        fmt::print("not toured: {}, as {}\n", popup, kUntoured.at(popup));
        // A popup that has become reachable fails the check until its entry is removed, which
        // keeps the list of exceptions true.
        report.Expect(!seen.contains(popup), "{} is toured now: take it off the list of those that are not", popup);
      } else {
        report.Expect(seen.contains(popup), "the tour never opens {}", popup);
      }
    }
  }
  report.figures["untoured"] = kUntoured.size();
  report.figures["screens"] = routes.size();
  // Counted apart from the declared ones, since ListPopups reads only the map and one level, while
  // the routes note whatever popups they meet.
  report.figures["popups"] = seen.size();
  report.figures["popups_declared"] = declared.size();
  report.figures["languages"] = kLanguages.size();
}

const Check kScreens("screens",
                     "Every scene and popup opens by taps, and in every language its texts fit and its targets show; "
                     "with --out, writes their pictures and contact sheets",
                     CheckScreens);

}  // namespace
}  // namespace zaffrin
