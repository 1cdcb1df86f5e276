#pragma once

#include "core/save/save_hooks.h"
#include "engine/engine.h"

namespace zaffrin {

/// The values that can be changed without a new version of the game, with their local defaults.
struct TuningValues {
  int count_ads = 5;
  int count_ads_force = 3;
  int level_ads_force = 3;  ///< No interstitial is shown below this level.
  std::string id_iron;
  std::string daily_bonus = "old";
  std::string churn_not_spend = "false";
  std::string spend = "false";
  std::string user_love_reward_ads_gem = "false";
  int show_banner = 0;
  int level_tutcombo = 10;
  int show_remain_x2coin = 1;
  int level_show_tut_cus = 20;
  int percent_show_freegem = 50;
  int count_ads_infinity = 5;
  int minute_ads_infinity = 15;
  int percent_show_nextlevel = 10;
  std::string coinmini = "old";
  int count_ads_spin = 5;
  int count_free_spin = 3;
  int count_ticket_gem = 5;  ///< Spin tickets in one purchase, which also sets its price.
  int level_open_event_plaing = 15;
  int date_open_event_playing = 3;
  int rate_on_finish_115 = 50;
  int show_ads_open_box_mission = 0;
  int count_colect_mission_show_ads = 2;
  int show_ads_click_play_spl = 0;
  int show_ads_collect_cupcake = 0;
  int show_ads_open_box_and_restaurant = 0;
  int show_tut_x2_coin = 0;
  int can_play_wifi_on_level = 0;
  int show_slot_machine_ads_item = 3;
  int show_ads_back_event = 1;
  std::string data_event_love;
  int can_play_event_love = 1;
  int time_cooldown_stamina = 30;  ///< Minutes for one heart.
  std::string test_icon_free_gem = "old";
  std::string price_removeads = "old";
  std::string show_ads_after_click_continue = "false";
  int count_max_customer = 6;  ///< Places in the customer line-up.
  int count_max_free_gem = 0;
  int level_start_max_free_gem = 115;
  int limit_ads_gem = 0;
  int remove_ads_heart = 1;
  int count_ads_force_w1 = 1;
  int count_ads_force_w2 = 1;
  int count_ads_force_w3 = 1;
  int time_count_down_ads_gem = 4;  ///< Hours until the free-gem ladder starts again.
  int infinity_ads_x2_coin = 0;
  int level_start_tournament = 16;
  int count_ads_item_endgame = 0;
  int fullads_enable = 1;
  int ads_interval = 30;  ///< Seconds between interstitials.
  int enableEvent = 1;
};

/// Holds the tuning values for the whole run. They start as the last run left them in the local store, and are replaced
/// once when the fetch ends. A value that is unreadable, or would break play, keeps the current one.
class RemoteConfigController : public engine::Component, public TuningValues, public HeartTuning {
  ENGINE_COMPONENT(RemoteConfigController);

  static inline engine::Ref<RemoteConfigController> instance;

  /// Starts a fetch.
  void InitData();
  int HeartCooldownMinutes() const override { return time_cooldown_stamina; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void TakeFetched();
};

}  // namespace zaffrin
