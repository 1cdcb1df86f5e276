/*
 * Times a visit to an event's map and passes its length and level count to analytics. Begin writes
 * the start time and a zero count into the event's own level table, and End reads them back from
 * there, so Begin has to come first on each visit. OpenEvent finds the table by the name of the
 * open map, while the ad reports need only that name.
 */
#include "map/hub/event_visit.h"

#include "core/scenes/data_play_scenes.h"
#include "core/tables/event_tables.h"
#include "events/food_truck/food_truck_table.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin::EventVisit {
namespace {

using Action = MetricsControl::EVENTS::ACTION_NAME;

/// Where an event's level table keeps the visit's figures.
struct Figures {
  // Both refer into the table itself, so they are fetched anew for each call and hold only while
  // that table stays loaded.
  float& since;
  int& levelsPlayed;
};

// The tables name their clocks differently, so the member is passed in; the level count has the
// same name in all of them.
template <class Table, float Table::*since>
std::optional<Figures> FiguresOf() {
  std::optional<Table>& table = *Table::instance;
  if (!table) return {};
  return Figures{(*table).*since, table->countlevelPlay};
}

constexpr std::pair<std::string_view, std::optional<Figures> (*)()> kEvents[] = {
    {"love_event", FiguresOf<DataBaseEventLove, &DataBaseEventLove::timeEventLove>},
    {"halloween", FiguresOf<DataBaseHalloween, &DataBaseHalloween::timeEvent>},
    {"food_court", FiguresOf<DataBaseFoodCourt, &DataBaseFoodCourt::timeFoodCourt>},
    {"food_truck", FiguresOf<DataFoodTruckControll, &DataFoodTruckControll::timeFoodTruck>},
};

std::optional<Figures> OpenEvent() {
  for (const auto& [name, figures] : kEvents) {
    if (name == DataPlayScenes->nameEvent) return figures();
  }
  return {};
}

void Report(Action action, std::string_view placement) {
  if (DataPlayScenes->nameEvent == kWorldMap) return;
  MetricsControl::instance->LogEventsInGame(DataPlayScenes->nameEvent, action, {}, placement);
}

}  // namespace

void Begin() {
  const std::optional<Figures> visit = OpenEvent();
  if (!visit) return;
  visit->since = static_cast<float>(engine::GameTime());
  visit->levelsPlayed = 0;
  MetricsControl::instance->LogEventsStart(DataPlayScenes->nameEvent);
}

void End() {
  const std::optional<Figures> visit = OpenEvent();
  if (!visit) return;
  // A visit begun at 120 seconds and ended at 300 reports 180.
  const float seconds = static_cast<float>(engine::GameTime()) - visit->since;
  MetricsControl::instance->LogEventsEnd(DataPlayScenes->nameEvent, seconds, visit->levelsPlayed);
}

void ReportInterstitial(std::string_view placement) { Report(Action::_interstitial, placement); }

void ReportRewardedAd(std::string_view placement) { Report(Action::_rewarded_video, placement); }

}  // namespace zaffrin::EventVisit
