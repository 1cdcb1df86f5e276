/*
 * Declares one plain struct for each analytics event, and the enumerations whose member names are
 * sent as text. The macros keep each name and its value together: NameOf finds a member's text by
 * its position, so members must not be given explicit values. Callers such as LogEventCoin fill
 * the structs by position, so the order of the fields matters as well. Two neighbouring Text
 * fields that change places still compile, and then swap their values in the reports.
 */
#pragma once

#include "services/analytics/event_record.h"

// Every analytics event, user property and milestone. Reports are built on these names, so none is ever respelt.
namespace zaffrin::Analytics {

struct Feature_AD_GEM {
  EVENT_CHOICE(ACTION_NAME, action_name, _show, _watch_ad);
  Text ad_count;
  // Not the same type as IS_AUTO in Feature_OFFER, which has other members. Each record owns its
  // enumerations, even where the names match.
  EVENT_CHOICE(IS_AUTO, is_auto, _true, _fail);
  EVENT_RECORD("ad_gem", action_name, ad_count, is_auto);
};

struct Feature_AD_STATUS {
  EVENT_CHOICE(ACTION_NAME, action_name, _ads_reward, _force_ads);
  // Free text that comes from the placement given to AdsControl.
  Text status_Ad_position;
  EVENT_CHOICE(STATUS_RESULT, status_result, _fail, _succeed);
  // LogEventAds fills this from the network state at the time of the report, which may differ from
  // the state when the ad was asked for.
  EVENT_CHOICE(STATUS_INTERNET, status_internet, _yes, _no);
  EVENT_RECORD("ad_status", action_name, status_Ad_position, status_result, status_internet);
};

struct Feature_BATTLE_PASS {
  Text duration;
  EVENT_CHOICE(ACTION_NAME, action_name, _start, _end, _get_reward, _level_up, _buy_golden);
  // With a single member, this is either sent as _action or left at NONE.
  EVENT_CHOICE(ACTION_TYPE, action_type, _action);
  Text level;
  EVENT_CHOICE(TYPE_REWARD, type_reward, _free, _golden);
  EVENT_RECORD("battle_pass", duration, action_name, action_type, level, type_reward);
};

struct Feature_BOOST {
  EVENT_CHOICE(TYPE, type, _in, _out);
  Text placement;
  Text placement_level;
  // The order here need not follow the item slots, because kStocks names the member for each slot.
  EVENT_CHOICE(NAME_BOOST, name_boost, _auto_serving, _burn_proofer, _crazy_combo, _instant_cook, _price_doubler);
  // LogEventBoost sends the size of the change without its sign, and type tells the direction.
  Text value;
  EVENT_RECORD("boost", type, placement, placement_level, name_boost, value);
};

struct Feature_COIN {
  EVENT_CHOICE(TYPE, type, _in, _out);
  Text value;
  Text placement;
  // Stays NONE for coins that come from ReportReward, which have no target.
  EVENT_CHOICE(TARGET, target, _upgrade, _buy_customer);
  Text world_map;
  EVENT_RECORD("coin", type, value, placement, target, world_map);
};

struct Feature_CUPCAKE_HOUSE {
  Text level;
  Text level_use;
  Text level_use_tier;
  EVENT_CHOICE(ACTION_NAME, action_name, _upgrade, _watch_ad_skip, _collect, _use);
  // Here _no is 1 and _yes is 2, while WATCH_AD in Feature_DAILY_REWARD has them the other way
  // round. Use the names, and never cast a bool or a number.
  EVENT_CHOICE(IS_EVENT, is_Event, _no, _yes);
  Text level_use_index_res;
  // The sending order is the order of this list. LogEventCupCake takes its arguments in a
  // different order and rearranges them to fit the fields.
  EVENT_RECORD("cupcake_house", level, level_use, level_use_tier, action_name, is_Event, level_use_index_res);
};

struct Feature_CUSTOMER_SHOP {
  Text duration;
  Text name_character;
  EVENT_CHOICE(TYPE_UNLOCK, type_unlock, _watch_ad, _gem, _iap, _coin, _gift_event, _slot_machine);
  EVENT_CHOICE(ACTION_NAME, action_name, _show_pack, _unlock, _selected, _click, _unselected);
  // _end is 2 and _action is 3 here, but in Feature_DAILY_REWARD _action comes before _end. A
  // number taken from one enumeration is wrong in the other.
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _end, _action);
  EVENT_RECORD("customer_shop", duration, name_character, type_unlock, action_name, action_type);
};

struct Feature_DAILY_MISSION {
  Text duration;
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _end, _action);
  EVENT_CHOICE(ACTION_NAME, action_name, _watch_ad_refresh, _collect_mission, _collect_box);
  EVENT_RECORD("daily_mission", duration, action_type, action_name);
};

struct Feature_DAILY_REWARD {
  EVENT_CHOICE(TYPE, type, _collect);
  EVENT_CHOICE(WATCH_AD, watch_ad, _yes, _no);
  Text day;
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _action, _end);
  Text duration;
  EVENT_RECORD("daily_reward", type, watch_ad, day, action_type, duration);
};

struct Feature_EVENTS {
  Text event_name;
  Text duration;
  Text number_level_play;
  Text level;
  Text res_index;
  // Boosters and items share this one enumeration, where Feature_BOOST and Feature_ITEM split
  // them. The list may run over two lines, because the preprocessor turns the break into a single
  // space before NthName reads the text.
  EVENT_CHOICE(BOOST_NAME, boost_name, _burn_proofer, _price_doubler, _crazy_combo, _instant_cook, _auto_serving,
               _cupcake, _candy_rain, _life_saver, _30s, _3_customers);
  Text placement;
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _end, _action);
  EVENT_CHOICE(ACTION_NAME, action_name, _collect_reward, _level_enter, _level_break, _user_boost, _rewarded_video,
               _interstitial, _in_app_purchase, _level_finish);
  EVENT_CHOICE(RESULT, result, _win, _lose);
  EVENT_RECORD("events", event_name, duration, number_level_play, level, res_index, boost_name, placement, action_type,
               action_name, result);
};

struct Feature_GAME_START {
  EVENT_CHOICE(STEP, step, _screen_loading_01, _screen_home, _screen_loading_02, _screen_select_level,
               _screen_gameplay);
  EVENT_RECORD("game_start", step);
};

struct Feature_GEM {
  EVENT_CHOICE(TYPE, type, _in, _out);
  Text value;
  Text placement;
  // Shares some member names with TARGET in Feature_COIN but is a separate type, so a target for
  // coins does not compile for gems.
  EVENT_CHOICE(TARGET, target, _upgrade, _buy_item, _buy_heart, _buy_customer, _refresh_mission, _upgrade_cupcake,
               _buy_coin);
  Text world_map;
  EVENT_RECORD("gem", type, value, placement, target, world_map);
};

struct Feature_HEALTH_SYSTEM {
  EVENT_CHOICE(ACTION_NAME, action_name, _show, _buy_gem, _buy_ad, _buy_5_ad);
  Text placement;
  EVENT_RECORD("health_system", action_name, placement);
};

// Also carries stock changes that LogEventBoost cannot match to a row. Those leave type and
// name_item at NONE.
struct Feature_ITEM {
  EVENT_CHOICE(TYPE, type, _in, _out);
  Text placement;
  Text placement_level;
  // The stock sent here as _second_chance has consumable_life_saver as its user property, and
  // kStocks ties the two together. The underscore in _30s is needed, since a C++ name cannot begin
  // with a digit.
  EVENT_CHOICE(NAME_ITEM, name_item, _candy_rain, _second_chance, _30s, _3_customers);
  Text value;
  EVENT_RECORD("item", type, placement, placement_level, name_item, value);
};

struct Feature_LEVEL_STATUS {
  Text level;
  Text mode_require;
  Text mode_goal;
  Text mode_normal;
  Text lose_number;
  EVENT_CHOICE(ACTION_NAME, action_name, _break);
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _action, _end);
  EVENT_CHOICE(DIFFICULT, difficult, _1, _2, _3);
  Text duration;
  EVENT_CHOICE(RESULT, result, _win, _lose);
  Text lose_reason;
  // NONE takes 0, so _1 has the value 1 and _4 the value 4. MetricsControl counts tiers from 0, so
  // a tier is one less than the value of its member.
  EVENT_CHOICE(TIER, tier, _1, _2, _3, _4);
  EVENT_RECORD("level_status", level, mode_require, mode_goal, mode_normal, lose_number, action_name, action_type,
               difficult, duration, result, lose_reason, tier);
};

struct Feature_MAP {
  Text level;
  Text world;
  Text restaurant;
  EVENT_CHOICE(ACTION_NAME, action_name, _click_level, _click_box, _click_car);
  EVENT_RECORD("map", level, world, restaurant, action_name);
};

struct Feature_METAL {
  EVENT_CHOICE(ACTION_NAME, action_name, _collect_bronze, _collect_silver, _collect_gold);
  EVENT_RECORD("metal", action_name);
};

struct Feature_OFFER {
  EVENT_CHOICE(ACTION_NAME, action_name, _show, _buy);
  Text name_pack;
  EVENT_CHOICE(TYPE, type, _suggest, _sale);
  EVENT_CHOICE(IS_AUTO, is_auto, _yes, _no);
  EVENT_RECORD("offer", action_name, name_pack, type, is_auto);
};

struct Feature_SHOP {
  EVENT_CHOICE(ACTION_NAME, action_name, _gem_shop, _item_shop, _pack_shop, _coin_shop);
  // A visit opens with _show here, where most of the other screens have _start.
  EVENT_CHOICE(ACTION_TYPE, action_type, _show, _action, _end);
  Text duration;
  EVENT_RECORD("shop", action_name, action_type, duration);
};

struct Feature_SLOT_MACHINE {
  Text duration;
  EVENT_CHOICE(ACTION_NAME, action_name, _show_pack, _spin);
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _end, _action);
  Text reward;
  EVENT_CHOICE(TYPE_UNLOCK, type_unlock, _watch_ad, _gem, _iap);
  EVENT_RECORD("slot_machine", duration, action_name, action_type, reward, type_unlock);
};

struct Feature_UPGRADE {
  Text from;
  Text restaurant;
  Text level;
  // Free text, unlike action_name in Feature_SHOP, so the compiler cannot catch a misspelt name.
  Text action_name;
  Text level_upgrade;
  EVENT_CHOICE(RECOMMEND, recommend, _yes, _no);
  EVENT_CHOICE(ACTION_TYPE, action_type, _start, _action, _end);
  Text duration;
  EVENT_RECORD("upgrade", from, restaurant, level, action_name, level_upgrade, recommend, action_type, duration);
};

struct Feature_WORLD_MAP {
  // Without parameters kFieldNames is empty and visit is called with no arguments, so a visitor
  // must accept that.
  EVENT_RECORD("world_map");
};

// There is no NONE here, so the value 0 is level_unlock. login_user must stay last, because
// SendFirstRunProperties walks from 0 up to it and would miss anything added after it.
NAMED_ENUM(USER_PROPERTIES_TYPE, level_unlock, hard_currency_current, sort_currency_current, time_play,
           consumable_cupcake, consumable_candy_rain, consumable_life_saver, consumable_30s, consumable_3_customer,
           durable_burn_proofer, durable_price_doubler, durable_auto_serving, durable_crazy_combo, durable_instant_cook,
           durable_remove_ads, login_user)

struct USER_PROPERTIES {
  // Left unset, this means level_unlock and not "no property".
  USER_PROPERTIES_TYPE user_properties{};
  Text value;
};

/// Milestones, which are events without parameters. A `_d0_2` twin is sent as well during a player's first three days.
NAMED_ENUM(ML_EVENT_TYPE, Feature_selected_ads_reward_01_3day, fs2_force_ad_success_32, fs2_force_ad_success_32_d0_2,
           fs2_force_ad_success_42, fs2_force_ad_success_42_d0_2, fs2_coin_out_5400, fs2_coin_out_5400_d0_2,
           fs2_coin_out_8500, fs2_coin_out_8500_d0_2, Feature_selected_collect_cupcake_4_3day,
           Feature_user_login_3_days_new, Feature_user_login_7_days_new, Feature_user_login_14_days_new,
           Feature_user_login_30_days_new, Feature_selected_level_win_02_3day, fs2_level_win_28, fs2_level_win_28_d0_2,
           fs2_level_win_34, fs2_level_win_34_d0_2, fs2_level_win_40, fs2_level_win_40_d0_2, fs2_level_win_45,
           fs2_level_win_45_d0_2, Feature_selected_level_fail_02_3day, fs2_level_lose_5, fs2_level_lose_5_d0_2,
           fs2_level_lose_8, fs2_level_lose_8_d0_2, fs2_level_lose_10, fs2_level_lose_10_d0_2,
           feature_selected_predict_ad_gem_end, feature_selected_predict_ad_gem_end_3day)

}  // namespace zaffrin::Analytics
