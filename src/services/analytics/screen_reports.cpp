/*
 * Builds one record for each report and hands it to Tracker::LogEvent, which drops it when there
 * is no tracker. Level and upgrade reports share a builder for the fields they have in common, and
 * each report then adds its own. The upgrade reports depend on order: LogEventUpgradeStart stores
 * where the visit came from, and the action and end reports read that back. LogEventTestClickIcon
 * has no record type and goes straight to the platform.
 */
#include "platform/store.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/tracker.h"

// The reports that only tell what happened.
namespace zaffrin {
namespace {

using Analytics::Text;
using Analytics::Tracker;
using Level = Analytics::Feature_LEVEL_STATUS;
using Upgrade = Analytics::Feature_UPGRADE;

// An upgrade visit's context crosses a change of scene in the local store.
constexpr char kUpgradeFrom[] = "upgrade_from";
constexpr char kUpgradeRestaurant[] = "name_restaurant_upgrade";
constexpr char kUpgradeLevel[] = "level_go_upgrade";

// Fills what the start, break and end of a level have in common. Members not named here, such as
// the duration and the result, keep their defaults until the caller sets them.
Level LevelRecord(Level::ACTION_TYPE type, int level, Text require, Text goal, Text normal, int losses, int tier) {
  // Callers count tiers from 0 and the record's names from 1, so tier 0 is sent as the value 1,
  // and the highest tier let through becomes _4. A negative or larger tier becomes NONE, so the
  // cast never makes a value above _4.
  const bool named = tier >= 0 && tier < static_cast<int>(Level::TIER::_4);
  return {.level = GlobalLevel(level),
          .mode_require = require,
          .mode_goal = goal,
          .mode_normal = normal,
          .lose_number = losses,
          .action_type = type,
          .difficult = Level::DIFFICULT::_1,
          .tier = named ? static_cast<Level::TIER>(tier + 1) : Level::TIER::NONE};
}

// Takes the visit's context from the store, so the caller need not know it. It gives what the
// latest LogEventUpgradeStart wrote, which must therefore have run first.
Upgrade UpgradeRecord(Upgrade::ACTION_TYPE type) {
  const platform::KeyValueStore& store = platform::Store();
  return {.from = store.GetString(kUpgradeFrom),
          .restaurant = store.GetString(kUpgradeRestaurant),
          .level = store.GetString(kUpgradeLevel),
          .action_type = type};
}

}  // namespace

void MetricsControl::LogEventLevelStart(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number,
                                        int tier) {
  Tracker::LogEvent(
      LevelRecord(Level::ACTION_TYPE::_start, level, mode_require, mode_goal, mode_normal, lose_number, tier));
}

// Leaving a level midway is sent as an action with a name of its own and not as an end, so it
// carries no result or duration.
void MetricsControl::LogEventLevelBreak(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number,
                                        int tier) {
  Level record =
      LevelRecord(Level::ACTION_TYPE::_action, level, mode_require, mode_goal, mode_normal, lose_number, tier);
  record.action_name = Level::ACTION_NAME::_break;
  Tracker::LogEvent(record);
}

void MetricsControl::LogEventLevelEnd(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number,
                                      int tier, double time_duration, Level::RESULT result, Text lose_reason) {
  Level record = LevelRecord(Level::ACTION_TYPE::_end, level, mode_require, mode_goal, mode_normal, lose_number, tier);
  // Only the end of a level knows these three, which is why they are not part of LevelRecord.
  record.duration = time_duration;
  record.result = result;
  record.lose_reason = lose_reason;
  Tracker::LogEvent(record);
}

void MetricsControl::LogEventUpgradeStart(Text from, Text nameRestaurent, Text level) {
  // All three are written on every start, with an absent text as an empty string. Skipping an
  // absent one would leave the last visit's value to be reported with this visit.
  platform::Store().SetString(kUpgradeFrom, from.get().value_or(""));
  platform::Store().SetString(kUpgradeRestaurant, nameRestaurent.get().value_or(""));
  platform::Store().SetString(kUpgradeLevel, level.get().value_or(""));
  // This record uses the arguments and not the stored copies, so a text that is absent stays
  // absent here.
  Tracker::LogEvent(
      Upgrade{.from = from, .restaurant = nameRestaurent, .level = level, .action_type = Upgrade::ACTION_TYPE::_start});
}

// Reports one upgrade within the visit. The stored context is only read, so a visit can report
// several.
void MetricsControl::LogEventUpgrade(Text name, Text level_upgrade, Upgrade::RECOMMEND recommend) {
  Upgrade record = UpgradeRecord(Upgrade::ACTION_TYPE::_action);
  record.action_name = name;
  record.level_upgrade = level_upgrade;
  record.recommend = recommend;
  Tracker::LogEvent(record);
}

// The stored context stays in place after the end, until the next start overwrites it.
void MetricsControl::LogEventUpgradeEnd(Text time_duration) {
  Upgrade record = UpgradeRecord(Upgrade::ACTION_TYPE::_end);
  record.duration = time_duration;
  Tracker::LogEvent(record);
}

void MetricsControl::LogEventsStart(Text event_name) {
  Tracker::LogEvent(EVENTS{.event_name = event_name, .action_type = EVENTS::ACTION_TYPE::_start});
}

// The duration and the number of levels played belong to the end alone. The start leaves them at
// their defaults.
void MetricsControl::LogEventsEnd(Text event_name, float time, int number_level_play) {
  Tracker::LogEvent(EVENTS{.event_name = event_name,
                           .duration = time,
                           .number_level_play = number_level_play,
                           .action_type = EVENTS::ACTION_TYPE::_end});
}

// The short form for events without a boost or a placement. Both are passed as empty values to
// hold their places in the longer call.
void MetricsControl::LogEventsLevel(Text event_name, EVENTS::ACTION_NAME action_name, Text level, Text res_index) {
  LogEventsInGame(event_name, action_name, {}, {}, level, res_index);
}

void MetricsControl::LogEventsInGame(Text event_name, EVENTS::ACTION_NAME action_name, EVENTS::BOOST_NAME boost_name,
                                     Text placement, Text level, Text res_index, EVENTS::RESULT result) {
  // Values are matched to members by position. The two empty braces hold the places of duration
  // and number_level_play, which LogEventsEnd fills.
  Tracker::LogEvent(EVENTS{
      event_name, {}, {}, level, res_index, boost_name, placement, EVENTS::ACTION_TYPE::_action, action_name, result});
}

void MetricsControl::LogEventStartGame(GAME_START::STEP step) { Tracker::LogEvent(GAME_START{step}); }

void MetricsControl::LogEventMap(MAP::ACTION_NAME action_name, Text level, Text restaurant, Text worldmap) {
  // The record's order is not the parameters' order: worldmap comes before restaurant, and the
  // action is last. The three texts share a type, so the compiler would accept them in the wrong
  // places.
  Tracker::LogEvent(MAP{level, worldmap, restaurant, action_name});
}

void MetricsControl::LogEventHealth(HEALTH_SYSTEM::ACTION_NAME name, Text placement) {
  Tracker::LogEvent(HEALTH_SYSTEM{name, placement});
}

void MetricsControl::LogEventMetal(METAL::ACTION_NAME action_name) { Tracker::LogEvent(METAL{action_name}); }

void MetricsControl::LogEventDailyMission(DAILY_MISSION::ACTION_TYPE type, Text duration,
                                          DAILY_MISSION::ACTION_NAME name) {
  // The duration leads in the record although the type leads in the call.
  Tracker::LogEvent(DAILY_MISSION{duration, type, name});
}

void MetricsControl::LogEventDailyReward(DAILY_REWARD::ACTION_TYPE action_type, Text time, DAILY_REWARD::TYPE type,
                                         DAILY_REWARD::WATCH_AD watch_ads, Text day) {
  // The reward's type, ad and day come first here, then the action and the time. Compare with the
  // struct before adding a parameter.
  Tracker::LogEvent(DAILY_REWARD{type, watch_ads, day, action_type, time});
}

void MetricsControl::LogEventCustomerShop(CUSTOMER_SHOP::ACTION_TYPE action_type,
                                          CUSTOMER_SHOP::ACTION_NAME action_name, Text time, Text name_character,
                                          CUSTOMER_SHOP::TYPE_UNLOCK type_unlock) {
  // Time and character are both texts and sit side by side, so a swap would compile and send each
  // under the other's name.
  Tracker::LogEvent(CUSTOMER_SHOP{time, name_character, type_unlock, action_name, action_type});
}

void MetricsControl::LogEventOffer(OFFER::ACTION_NAME action_name, Text name_pack, OFFER::TYPE type,
                                   OFFER::IS_AUTO is_auto) {
  Tracker::LogEvent(OFFER{action_name, name_pack, type, is_auto});
}

void MetricsControl::LogEventAdGem(AD_GEM::ACTION_NAME action_name, int ad_count, AD_GEM::IS_AUTO is_auto) {
  Tracker::LogEvent(AD_GEM{action_name, ad_count, is_auto});
}

void MetricsControl::LogEventShop(SHOP::ACTION_TYPE action_type, SHOP::ACTION_NAME action_name, Text time) {
  Tracker::LogEvent(SHOP{action_name, action_type, time});
}

void MetricsControl::LogEventSlotMachine(SLOT_MACHINE::ACTION_TYPE action_type, SLOT_MACHINE::ACTION_NAME action_name,
                                         float time, SLOT_MACHINE::TYPE_UNLOCK type_unlock, Text reward) {
  // The reward goes before the unlock type here, the reverse of the parameters.
  Tracker::LogEvent(SLOT_MACHINE{time, action_name, action_type, reward, type_unlock});
}

void MetricsControl::LogEventBattlePass(BATTLE_PASS::ACTION_NAME action_name, BATTLE_PASS::ACTION_TYPE action_type,
                                        float duration, int level, BATTLE_PASS::TYPE_REWARD type_reward) {
  // The duration moves to the front. The level stays behind the two enums.
  Tracker::LogEvent(BATTLE_PASS{duration, action_name, action_type, level, type_reward});
}

void MetricsControl::LogEventTestClickIcon(std::string name_icon, std::string type_icon) {
  const platform::AnalyticsParameter parameters[] = {{"name_icon", name_icon}, {"type_icon", type_icon}};
  // This bypasses the tracker and its own check, so readiness has to be tested here.
  if (metricsIsReady) platform::Analytics().LogEvent("test_click_icon", parameters);
}

void MetricsControl::ReportStartStep(StartStep step) {
  using enum GAME_START::STEP;
  // Every step other than kHome is reported as the second loading screen.
  LogEventStartGame(step == StartStep::kHome ? _screen_home : _screen_loading_02);
}

void MetricsControl::ReportEventBox(std::string_view nameEvent) {
  // An opened box is reported as an interstitial with a fixed placement. Level and resource are
  // left to their default arguments.
  LogEventsInGame(nameEvent, EVENTS::ACTION_NAME::_interstitial, {}, "open_box_mission");
}

}  // namespace zaffrin
