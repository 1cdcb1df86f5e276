#pragma once

#include "core/service_hooks.h"
#include "engine/engine.h"
#include "services/analytics/events.h"
#include "services/reminders/reminder_plan.h"

namespace zaffrin {

/// Where the game reports what the player does. Reporting also carries rules, which hold with analytics off: it counts
/// most daily missions, adds to `GemEarn` and raises `levelMax`. It counts the time played too, and sets the reminders
/// when the player leaves.
class MetricsControl : public engine::Component, public Reporter {
  ENGINE_COMPONENT(MetricsControl);

  using Text = Analytics::Text;
  using AD_GEM = Analytics::Feature_AD_GEM;
  using AD_STATUS = Analytics::Feature_AD_STATUS;
  using BATTLE_PASS = Analytics::Feature_BATTLE_PASS;
  using COIN = Analytics::Feature_COIN;
  using CUPCAKE_HOUSE = Analytics::Feature_CUPCAKE_HOUSE;
  using CUSTOMER_SHOP = Analytics::Feature_CUSTOMER_SHOP;
  using DAILY_MISSION = Analytics::Feature_DAILY_MISSION;
  using DAILY_REWARD = Analytics::Feature_DAILY_REWARD;
  using EVENTS = Analytics::Feature_EVENTS;
  using GAME_START = Analytics::Feature_GAME_START;
  using GEM = Analytics::Feature_GEM;
  using HEALTH_SYSTEM = Analytics::Feature_HEALTH_SYSTEM;
  using LEVEL_STATUS = Analytics::Feature_LEVEL_STATUS;
  using MAP = Analytics::Feature_MAP;
  using METAL = Analytics::Feature_METAL;
  using OFFER = Analytics::Feature_OFFER;
  using SHOP = Analytics::Feature_SHOP;
  using SLOT_MACHINE = Analytics::Feature_SLOT_MACHINE;
  using UPGRADE = Analytics::Feature_UPGRADE;

  static inline engine::Ref<MetricsControl> instance;

  // Reports that carry rules.

  /// `level_unlock` takes a level number within the selected world, and raises `levelMax` to it.
  void LogUserProperties(Analytics::USER_PROPERTIES_TYPE user_type, Text value);
  void LogEventCoin(COIN::TYPE type, int value, Text placement, COIN::TARGET target, Text world_map);
  void LogEventGem(GEM::TYPE type, int value, Text placement, GEM::TARGET target, Text world_map);
  /// `name_boost` is an item name of StringData, and `value` the change of its stock: negative when it is used.
  void LogEventBoost(Text placement, Text placement_level, std::string_view name_boost, int value);
  void LogEventAds(AD_STATUS::ACTION_NAME action_name, Text ad_position, AD_STATUS::STATUS_RESULT result);
  void LogEventCupCake(CUPCAKE_HOUSE::ACTION_NAME action_name, int level, CUPCAKE_HOUSE::IS_EVENT is_event,
                       Text level_use = {}, Text level_use_tier = {}, Text level_use_index_res = {});
  /// The retention check, for each daily reset.
  void LogEventLoginInDay();

  // Levels. `level` counts within the selected world, and `tier` from 0.

  void LogEventLevelStart(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number, int tier);
  void LogEventLevelBreak(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number, int tier);
  void LogEventLevelEnd(int level, Text mode_require, Text mode_goal, Text mode_normal, int lose_number, int tier,
                        double time_duration, LEVEL_STATUS::RESULT result, Text lose_reason);

  // One visit to an upgrade scene. Its later reports repeat what the first was told.

  void LogEventUpgradeStart(Text from, Text nameRestaurent, Text level);
  void LogEventUpgrade(Text name, Text level_upgrade, UPGRADE::RECOMMEND recommend);
  void LogEventUpgradeEnd(Text time_duration);

  // Live events.

  void LogEventsStart(Text event_name);
  void LogEventsEnd(Text event_name, float time, int number_level_play);
  void LogEventsLevel(Text event_name, EVENTS::ACTION_NAME action_name, Text level, Text res_index);
  void LogEventsInGame(Text event_name, EVENTS::ACTION_NAME action_name, EVENTS::BOOST_NAME boost_name, Text placement,
                       Text level = {}, Text res_index = {}, EVENTS::RESULT result = {});

  // The other screens.

  void LogEventStartGame(GAME_START::STEP step);
  void LogEventMap(MAP::ACTION_NAME action_name, Text level, Text restaurant, Text worldmap);
  void LogEventHealth(HEALTH_SYSTEM::ACTION_NAME name, Text placement);
  void LogEventMetal(METAL::ACTION_NAME action_name);
  void LogEventDailyMission(DAILY_MISSION::ACTION_TYPE type, Text duration, DAILY_MISSION::ACTION_NAME name);
  void LogEventDailyReward(DAILY_REWARD::ACTION_TYPE action_type, Text time, DAILY_REWARD::TYPE type,
                           DAILY_REWARD::WATCH_AD watch_ads, Text day);
  void LogEventCustomerShop(CUSTOMER_SHOP::ACTION_TYPE action_type, CUSTOMER_SHOP::ACTION_NAME action_name, Text time,
                            Text name_character, CUSTOMER_SHOP::TYPE_UNLOCK type_unlock);
  void LogEventOffer(OFFER::ACTION_NAME action_name, Text name_pack, OFFER::TYPE type, OFFER::IS_AUTO is_auto);
  void LogEventAdGem(AD_GEM::ACTION_NAME action_name, int ad_count, AD_GEM::IS_AUTO is_auto);
  void LogEventShop(SHOP::ACTION_TYPE action_type, SHOP::ACTION_NAME action_name, Text time);
  void LogEventSlotMachine(SLOT_MACHINE::ACTION_TYPE action_type, SLOT_MACHINE::ACTION_NAME action_name, float time,
                           SLOT_MACHINE::TYPE_UNLOCK type_unlock, Text reward);
  void LogEventBattlePass(BATTLE_PASS::ACTION_NAME action_name, BATTLE_PASS::ACTION_TYPE action_type, float duration,
                          int level, BATTLE_PASS::TYPE_REWARD type_reward);
  void LogEventTestClickIcon(std::string name_icon, std::string type_icon);

  void ReportStartStep(StartStep step) override;
  void ReportReward(const Reward& reward, std::string_view placement) override;
  void ReportEventBox(std::string_view nameEvent) override;

  /// Set once the tuning service has started.
  bool metricsIsReady = false;
  /// The id of the reminder that brought the player back, until the map has acted on it.
  std::string nameNoti;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  engine::Routine CountTimeOnline();
  engine::Routine CountTimeFirstSession();
  void Leave(ReminderPlan::Leaving leaving);
  void Return();

  ReminderPlan reminders_;
  double countTimeOnline = 0;
  int countTimeFirstSession = 0;
};

/// A level number within the selected world, counted over all worlds.
int GlobalLevel(int level);

}  // namespace zaffrin
