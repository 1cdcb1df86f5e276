/*
 * Turns changes in coins, gems, items, cupcakes and ads into analytics events, and on the way
 * updates missions, milestones and the player's own records. ReportReward sorts a reward by kind
 * and passes it to the gem, coin or boost report. LogEventBoost looks the item up in kStocks,
 * whose order must match the slots of Player().Item. The counting is done here, before the tracker
 * is called, so leaving out a report also leaves out its mission progress.
 */
#include <climits>

#include "core/rewards/reward.h"
#include "core/save/user_data.h"
#include "core/tables/string_data.h"
#include "platform/device.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/milestones.h"
#include "services/analytics/mission_counter.h"
#include "services/analytics/tracker.h"

// The reports that carry rules of the game: what the player earns, spends, uses and unlocks.
namespace zaffrin {
namespace {

using Analytics::Tracker;
using BOOST = Analytics::Feature_BOOST;
using ITEM = Analytics::Feature_ITEM;
using Property = Analytics::USER_PROPERTIES_TYPE;

/// How one item's stock is reported: as an "item" event or, for a booster, as a "boost" event.
struct StockRow {
  std::string_view key;
  Property property;
  ITEM::NAME_ITEM item{};
  // Left at NONE for an item, which is how LogEventBoost tells the two kinds of row apart.
  BOOST::NAME_BOOST boost{};
};

/// By item slot.
constexpr StockRow kStocks[] = {
    {StringData::StringItemCustomer, Property::consumable_3_customer, ITEM::NAME_ITEM::_3_customers},
    {StringData::StringItemAdd30s, Property::consumable_30s, ITEM::NAME_ITEM::_30s},
    {StringData::StringItemBurnProofer, Property::durable_burn_proofer, {}, BOOST::NAME_BOOST::_burn_proofer},
    {StringData::StringItemx2Coin, Property::durable_price_doubler, {}, BOOST::NAME_BOOST::_price_doubler},
    {StringData::StringItemCrazyCombo, Property::durable_crazy_combo, {}, BOOST::NAME_BOOST::_crazy_combo},
    {StringData::StringItemInstaCook, Property::durable_instant_cook, {}, BOOST::NAME_BOOST::_instant_cook},
    {StringData::StringItemAutoServe, Property::durable_auto_serving, {}, BOOST::NAME_BOOST::_auto_serving},
    {StringData::StringItemSecondChange, Property::consumable_life_saver, ITEM::NAME_ITEM::_second_chance},
    {StringData::StringItemCandyRain, Property::consumable_candy_rain, ITEM::NAME_ITEM::_candy_rain},
};

}  // namespace

// World 0 keeps its numbers and later worlds are shifted past the ones before them. Level 10 of
// world 2 gives 10 + 115 + 120 = 245.
int GlobalLevel(int level) {
  constexpr int kFirstWorldLevels = 115;
  constexpr int kLaterWorldLevels = 120;
  const int world = Player().selectworld;
  return world == 0 ? level : level + kFirstWorldLevels + kLaterWorldLevels * (world - 1);
}

void MetricsControl::LogUserProperties(Property user_type, Text value) {
  if (user_type == Property::level_unlock) {
    int level = 0;
    // Text that is not a number ends the report here: nothing is sent and levelMax stays as it
    // was.
    if (!engine::Parse(value.get().value_or(""), level)) return;
    level = GlobalLevel(level);
    // levelMax never goes down. Replaying an older level still sends that level's own global
    // number, not the maximum.
    Player().levelMax = std::max(Player().levelMax, level);
    value = level;
  }
  Tracker::SetUserProperties({user_type, value});
}

void MetricsControl::LogEventCoin(COIN::TYPE type, int value, Text placement, COIN::TARGET target, Text world_map) {
  if (type == COIN::TYPE::_in) CountMission("earn_coins", value);
  if (type == COIN::TYPE::_out) {
    CountMission("spend_coins", value);
    Milestones::CountCoinsSpent(value);
  }
  Tracker::LogEvent(COIN{type, value, placement, target, world_map});
}

void MetricsControl::LogEventGem(GEM::TYPE type, int value, Text placement, GEM::TARGET target, Text world_map) {
  if (type == GEM::TYPE::_out) CountMission("spend_gem", value);
  if (type == GEM::TYPE::_in) {
    CountMission("earn_gem", value);
    // The sum is made in long long and capped at INT_MAX, because adding two ints could overflow.
    Player().GemEarn = static_cast<int>(std::min<long long>(0LL + Player().GemEarn + value, INT_MAX));
  }
  Tracker::LogEvent(GEM{type, value, placement, target, world_map});
}

void MetricsControl::LogEventBoost(Text placement, Text placement_level, std::string_view name_boost, int value) {
  const int amount = std::abs(value);
  const auto row = std::ranges::find(kStocks, name_boost, &StockRow::key);
  // A name without a row, or a change of zero, goes out as an "item" event with no type and no
  // item name. It counts for no mission and updates no property.
  if (row == std::end(kStocks) || value == 0)
    return Tracker::LogEvent(ITEM{{}, placement, placement_level, {}, amount});

  const bool gained = value > 0;
  // The sign picks the mission and the size is its progress: a change of -2 adds 2 to the "use_"
  // mission of that item.
  CountMission(fmt::format("{}_{}", gained ? "buy" : "use", name_boost), amount);
  // Sends the stock plus the change, so Player().Item must not hold the change yet when this is
  // called. The row's position in kStocks is the item slot.
  LogUserProperties(row->property, 0LL + Player().Item[row - kStocks] + value);
  if (row->boost != BOOST::NAME_BOOST::NONE) {
    Tracker::LogEvent(
        BOOST{gained ? BOOST::TYPE::_in : BOOST::TYPE::_out, placement, placement_level, row->boost, amount});
  } else {
    Tracker::LogEvent(ITEM{gained ? ITEM::TYPE::_in : ITEM::TYPE::_out, placement, placement_level, row->item, amount});
  }
}

void MetricsControl::LogEventAds(AD_STATUS::ACTION_NAME action_name, Text ad_position,
                                 AD_STATUS::STATUS_RESULT result) {
  // Failed ads are still sent below, but they count for no mission or milestone.
  if (result == AD_STATUS::STATUS_RESULT::_succeed) {
    if (action_name == AD_STATUS::ACTION_NAME::_force_ads) Milestones::CountInterstitial();
    if (action_name == AD_STATUS::ACTION_NAME::_ads_reward) {
      CountMission("watch_video_ads", 1);
      Milestones::CountRewardedAd();
    }
  }
  using enum AD_STATUS::STATUS_INTERNET;
  Tracker::LogEvent(AD_STATUS{action_name, ad_position, result, platform::Device().NetworkReachable() ? _yes : _no});
}

void MetricsControl::LogEventCupCake(CUPCAKE_HOUSE::ACTION_NAME action_name, int level,
                                     CUPCAKE_HOUSE::IS_EVENT is_event, Text level_use, Text level_use_tier,
                                     Text level_use_index_res) {
  using enum CUPCAKE_HOUSE::ACTION_NAME;
  if (action_name == _use || action_name == _collect) {
    // Reads the stock as it stands and adds no change to it, unlike LogEventBoost.
    LogUserProperties(Property::consumable_cupcake, Player().Item[StringData::ItemCupCake]);
  }
  if (action_name == _use) {
    CountMission("use_cupcake", 1);
    Milestones::CountCupcakeUsed();
  }
  if (action_name == _collect) {
    const auto& amounts = Player().newCupcake.list_claim_amount;
    // A levelcupcake beyond the list uses the last amount: with 4 amounts, level 9 reads entry 3.
    // The list must hold at least one entry, or the clamp has no valid range.
    CountMission("buy_cupcake", amounts[std::clamp<int>(Player().levelcupcake, 0, amounts.size() - 1)]);
    Milestones::CountCupcakeCollection();
  }
  Tracker::LogEvent(CUPCAKE_HOUSE{level, level_use, level_use_tier, action_name, is_event, level_use_index_res});
}

void MetricsControl::ReportReward(const Reward& reward, std::string_view placement) {
  const int world = Player().selectworld + 1;
  if (reward.kind == StringData::ItemGem) {
    LogEventGem(GEM::TYPE::_in, reward.amount, placement, {}, fmt::format("world{}", world));
  } else if (reward.kind == StringData::ItemCoin) {
    // Tickets, and kinds from kItemSlots up, fall through and are not reported.
    LogEventCoin(COIN::TYPE::_in, reward.amount, placement, {}, fmt::format("World{}", world));
  } else if (reward.kind < StringData::kItemSlots && reward.kind != StringData::ItemTicket) {
    // A slot can lie beyond the end of kStocks, and a kind can be negative, so both ends are
    // checked before the table is read.
    const bool named = reward.kind >= 0 && reward.kind < std::ssize(kStocks);
    LogEventBoost(placement, {}, named ? kStocks[reward.kind].key : "", reward.amount);
  }
}

}  // namespace zaffrin
