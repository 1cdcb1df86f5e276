/*
 * Fills the tuning values in two passes that walk the same tables, kNumbers and kTexts. OnCreate
 * reads the local store, with each field's present value as the fallback, and makes this object
 * the source of the heart cooldown. OnStart begins a fetch, whose callback takes the remote values
 * and writes the outcome back for the next run. Numbers go through Offer in both passes, so a
 * range holds for stored and fetched values alike. A new field needs a row in one of the tables,
 * or neither pass touches it.
 */
#include "services/tuning/remote_config_controller.h"

#include <charconv>
#include <climits>

#include "core/singleton.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/tuning.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

// Both ends are allowed values, and a row without a range takes whatever fits an int.
struct Range {
  int least = INT_MIN;
  int most = INT_MAX;
};

// The upper limits keep prices and times that are worked out from a value within 32 bits.
constexpr Range kCount{0, 1'000'000};
// The lower end is 1, so a cooldown can never be tuned to zero.
constexpr Range kCoolDown{1, 100'000};
constexpr Range kLineUp{0, 6};

struct NumberRow {
  int TuningValues::*field;
  std::string_view key;
  Range range;
  // The store uses the remote key unless the row names another: counts_ads_force is fetched under
  // that name but stored as count_ads_force.
  std::string_view cacheKey = key;
};

struct TextRow {
  std::string TuningValues::*field;
  std::string_view key;
  /// A key of the game's accounts starts as the setting, which is never copied into the store.
  std::optional<platform::Setting> setting = std::nullopt;
};

/// A field whose remote key is its own name.
#define SAME_KEY(field) &TuningValues::field, #field

// The empty braces in the count_ads_force row stand for the full int range; they are there so that
// the store key after them can be given.
constexpr NumberRow kNumbers[] = {
    {&TuningValues::count_ads, "count_video", kCount},
    {&TuningValues::count_ads_force, "counts_ads_force", {}, "count_ads_force"},
    {SAME_KEY(level_ads_force)},
    {SAME_KEY(show_banner)},
    {SAME_KEY(level_tutcombo)},
    {SAME_KEY(show_remain_x2coin)},
    {SAME_KEY(level_show_tut_cus)},
    {SAME_KEY(percent_show_freegem)},
    {SAME_KEY(count_ads_infinity)},
    {SAME_KEY(minute_ads_infinity)},
    {SAME_KEY(percent_show_nextlevel)},
    {SAME_KEY(count_ads_spin), kCount},
    {SAME_KEY(count_free_spin), kCount},
    {SAME_KEY(count_ticket_gem), kCount},
    {SAME_KEY(level_open_event_plaing)},
    {SAME_KEY(date_open_event_playing)},
    {SAME_KEY(rate_on_finish_115)},
    {SAME_KEY(show_ads_open_box_mission)},
    {SAME_KEY(count_colect_mission_show_ads)},
    {SAME_KEY(show_ads_click_play_spl)},
    {SAME_KEY(show_ads_collect_cupcake)},
    {SAME_KEY(show_ads_open_box_and_restaurant)},
    {SAME_KEY(show_tut_x2_coin)},
    {SAME_KEY(can_play_wifi_on_level)},
    {SAME_KEY(show_slot_machine_ads_item)},
    {SAME_KEY(show_ads_back_event)},
    {SAME_KEY(can_play_event_love)},
    {SAME_KEY(time_cooldown_stamina), kCoolDown},
    {SAME_KEY(count_max_customer), kLineUp},
    {SAME_KEY(count_max_free_gem)},
    {SAME_KEY(level_start_max_free_gem)},
    {SAME_KEY(limit_ads_gem)},
    {SAME_KEY(remove_ads_heart)},
    {SAME_KEY(count_ads_force_w1)},
    {SAME_KEY(count_ads_force_w2)},
    {SAME_KEY(count_ads_force_w3)},
    {SAME_KEY(time_count_down_ads_gem), kCoolDown},
    {SAME_KEY(infinity_ads_x2_coin)},
    {SAME_KEY(level_start_tournament)},
    {SAME_KEY(count_ads_item_endgame), kCount},
    {SAME_KEY(fullads_enable)},
    {SAME_KEY(ads_interval), kCount},
    {SAME_KEY(enableEvent)},
};

constexpr TextRow kTexts[] = {
    {SAME_KEY(id_iron), platform::Setting::AdsSecondNetworkKey},
    {SAME_KEY(daily_bonus)},
    {SAME_KEY(churn_not_spend)},
    {SAME_KEY(spend)},
    {SAME_KEY(user_love_reward_ads_gem)},
    {SAME_KEY(coinmini)},
    {SAME_KEY(data_event_love)},
    {SAME_KEY(test_icon_free_gem)},
    {SAME_KEY(price_removeads)},
    {SAME_KEY(show_ads_after_click_continue)},
};

/// Takes the number, cut toward zero, if the row allows it.
void Offer(TuningValues& values, const NumberRow& row, double number) {
  // Cutting comes before the comparison, so 6.9 passes a limit of 6 as 6. A number out of range
  // leaves the field as it was, and so does NaN, which fails both comparisons and never reaches
  // the cast.
  number = std::trunc(number);
  if (number >= row.range.least && number <= row.range.most) values.*row.field = static_cast<int>(number);
}

/// What a text row starts as when the store has nothing: its setting, if it has one.
std::string SettingOr(const TextRow& row, const std::string& fallback) {
  return row.setting ? platform::Settings().Text(*row.setting) : fallback;
}

// The whole text has to be a number: "12" and "1.5e1" are read, while an empty text, "12px" and "
// 12" give nothing. So does a number too large for a double.
std::optional<double> ReadNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

ENGINE_DESCRIBE(RemoteConfigController) {}

void RemoteConfigController::OnCreate() {
  // When KeepForRun refuses this object, it must not become the heart tuning's source.
  if (!KeepForRun(instance, this)) return;
  HeartTuning::source = this;
  const platform::KeyValueStore& store = platform::Store();
  for (const NumberRow& row : kNumbers) Offer(*this, row, store.GetInt(row.cacheKey, this->*row.field));
  for (const TextRow& row : kTexts) this->*row.field = store.GetString(row.key, SettingOr(row, this->*row.field));
}

void RemoteConfigController::OnStart() {
  MetricsControl::instance->metricsIsReady = true;
  InitData();
}

void RemoteConfigController::InitData() {
  platform::Tuning().Fetch(Guard([this](bool succeeded) {
    engine::Log("Fetch {}", succeeded ? "completed" : "failed");
    // This runs after a failed fetch too: a row for which the source has no value keeps its
    // current one and is stored again.
    TakeFetched();
  }));
}

void RemoteConfigController::TakeFetched() {
  const platform::TuningSource& source = platform::Tuning();
  platform::KeyValueStore& store = platform::Store();
  for (const NumberRow& row : kNumbers) {
    if (const auto number = ReadNumber(source.Value(row.key).value_or(""))) Offer(*this, row, *number);
    // Stored even when the fetched number was refused, so the next run starts from the number in
    // use and not from the refused one.
    store.SetInt(row.cacheKey, this->*row.field);
  }
  for (const TextRow& row : kTexts) {
    this->*row.field = source.Value(row.key).value_or(this->*row.field);
    // A text equal to its setting is removed from the store, so the next run reads the setting
    // afresh. A stored copy would hide a later change of the setting.
    if (row.setting && this->*row.field == platform::Settings().Text(*row.setting)) {
      store.DeleteKey(row.key);
    } else {
      store.SetString(row.key, this->*row.field);
    }
  }
  store.Flush();
}

}  // namespace zaffrin
