/*
 * Turns the state of the level being played into analytics calls: its end, its abandonment, and
 * the items and ads used in it. The functions read the running level through the small helpers at
 * the top, and wins and losses both go through ReportLevelEnd. What is sent depends on when a call
 * is made, because the tier and the loss count come from the player's record, which a result
 * changes. World levels and event levels report differently.
 */
#include "level_ui/level_reports.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "level/game_manager.h"
#include "level_ui/results/outcome.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Property = Analytics::USER_PROPERTIES_TYPE;
using EventAction = MetricsControl::EVENTS::ACTION_NAME;
using Result = MetricsControl::LEVEL_STATUS::RESULT;

// In the order of listBoots, because ReportLevelEnd pairs the two by index; a booster added to one
// needs its place in the other.
constexpr Property kBoosterProperties[] = {Property::durable_burn_proofer, Property::durable_price_doubler,
                                           Property::durable_crazy_combo, Property::durable_instant_cook,
                                           Property::durable_auto_serving};

const GameManager& Level() { return *GameManager::instance; }
const BaseMap& Tier() { return *Level().baseMap; }
std::string_view RuleName() { return EnumNames(Tier().typeLevel2).at(static_cast<int>(Tier().typeLevel2)); }
std::string_view GoalName() { return EnumNames(Tier().levelTarget).at(static_cast<int>(Tier().levelTarget)); }
std::string RestaurantName() { return Tier().autoUpgrade ? Tier().autoUpgrade->nameRestaurant : ""; }

void ReportLevelEnd(int tier, Result result, Analytics::Text lose_reason) {
  MetricsControl& metrics = *MetricsControl::instance;
  for (int i = 0; i < StringData::kBoosters; ++i) {
    metrics.LogUserProperties(kBoosterProperties[i], Level().listBoots[i] >= 1 ? "true" : "fail");
  }
  metrics.LogEventLevelEnd(Tier().level, RuleName(), GoalName(), RuleName(), PlayedRecord().lose_number.at(tier), tier,
                           engine::SceneTime(), result, lose_reason);
}

}  // namespace

void ReportItemUsed(int slot, MetricsControl::EVENTS::BOOST_NAME boost, std::string_view placement,
                    Analytics::Text placement_level) {
  MetricsControl::instance->LogEventBoost(placement, placement_level, Tables().baseBoosters.at(slot)._name, -1);
  if (Level().IsWorldLevel()) return;
  MetricsControl::instance->LogEventsInGame(Level().nameEvent, EventAction::_user_boost, boost, placement, Tier().level,
                                            RestaurantName());
}

void ReportAdInEvent(EventAction kind, std::string_view placement) {
  if (!Level().IsWorldLevel()) MetricsControl::instance->LogEventsInGame(Level().nameEvent, kind, {}, placement);
}

// The record has already moved up, so the tier just won is one below the next: a next index of 2
// reports tier 1, and 0 stays 0.
void ReportLevelWon() { ReportLevelEnd(std::max(NextTierIndex() - 1, 0), Result::_win, {}); }

void ReportLevelLost(bool ruleBroken) {
  // The record has not moved, so the next tier is the one just lost.
  ReportLevelEnd(NextTierIndex(), Result::_lose, ruleBroken ? RuleName() : GoalName());
}

void ReportLevelBreak() {
  MetricsControl& metrics = *MetricsControl::instance;
  if (Level().IsWorldLevel()) {
    const int tier = NextTierIndex();
    return metrics.LogEventLevelBreak(Tier().level, RuleName(), GoalName(), RuleName(),
                                      PlayedRecord().lose_number.at(tier), tier);
  }
  // The food truck keeps its own level number in the save; the other events go by the table's.
  const int number = Level().nameEvent == kFoodTruck ? User().eventData.dataEventFoodTruck.levelIndex : Tier().level;
  metrics.LogEventsLevel(Level().nameEvent, EventAction::_level_break, number, RestaurantName());
}

}  // namespace zaffrin
