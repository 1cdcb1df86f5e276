/*
 * Runs the two treats of a level. Candy sets a flag that stops customers from losing patience, and
 * OnUpdate counts frames until it wears off. CupCake spends one cupcake on the least patient
 * customer with an open order and reports it; AutoCupcake asks the HUD for the same when the
 * player has turned that on.
 */
#include "level/boosters/treats.h"

#include "core/save/user_data.h"
#include "events/calendar/event_manager.h"
#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/effects/level_effects.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"

namespace zaffrin {
namespace {

/// Frames, not seconds: candy also wears off while the game is paused.
constexpr int kCandyFrames = 300;
/// Cupcakes eaten in later worlds are not reported.
constexpr int kWorldsReported = 2;

// An event level sends two reports. On the world map, selectworld counts from 0, so worlds 0 and 1
// are reported and from 2 on only the mission is counted.
void ReportCupcake(const LevelChoice& played) {
  using CUPCAKE = Analytics::Feature_CUPCAKE_HOUSE;
  using EVENTS = Analytics::Feature_EVENTS;
  MetricsControl& metrics = *MetricsControl::instance;
  const int level = played.baseMap->level;
  if (!played.IsWorldLevel()) {
    metrics.LogEventsInGame(played.nameEvent, EVENTS::ACTION_NAME::_user_boost, EVENTS::BOOST_NAME::_cupcake,
                            "game_play", level, played.EventRestaurant());
    metrics.LogEventCupCake(CUPCAKE::ACTION_NAME::_use, Player().levelcupcake, CUPCAKE::IS_EVENT::_yes, level, {},
                            played.EventRestaurant());
  } else if (Player().selectworld >= kWorldsReported) {
    CountMission("use_cupcake", 1);  // which a report would have done
  } else if (EventManager::Runs(EventState::PlayingEvent)) {
    metrics.LogEventCupCake(CUPCAKE::ACTION_NAME::_use, Player().levelcupcake, CUPCAKE::IS_EVENT::_yes,
                            GlobalLevel(level), {}, engine::SceneName());
  } else {
    // Levels count from 1 here and saveMap from 0, so level 1 reads entry 0.
    metrics.LogEventCupCake(CUPCAKE::ACTION_NAME::_use, Player().levelcupcake, CUPCAKE::IS_EVENT::_no,
                            GlobalLevel(level), User().levelSave.saveMap[level - 1].indexChil);
  }
}

}  // namespace

ENGINE_DESCRIBE(Treats) {
  FIELD(parCandy);
  FIELD(candySound_);
}

void Treats::Candy() {
  parCandy->Play();
  engine::PlaySound(candySound_);
  // A second candy starts the 300 frames again and does not add to those left.
  countCandy = 0;
  ++game().countcandy;
  isCandy_ = true;
  for (const auto& customer : game().crowd->listCharOder()) customer->EatCandy();
}

void Treats::OnUpdate() {
  // The 300th update ends it: about 5 seconds at 60 frames a second, 10 at 30.
  if (isCandy_ && ++countCandy >= kCandyFrames) StopCandy2();
}

void Treats::StopCandy2() {
  // Does nothing when no candy is running, so it may be called at any time.
  if (std::exchange(isCandy_, false)) parCandy->Stop();
}

void Treats::CupCake() {
  CharcterOder* customer = game().crowd->Neediest();
  // With nobody waiting for a dish, no cupcake is spent or reported.
  if (!customer) return;
  int& stock = Player().Item[StringData::ItemCupCake];
  stock = std::max(stock - 1, 0);
  ReportCupcake(game());
  customer->AwaitCupcake();
  game().effects->FlyCupcake(*customer);
  ++game().countcupcake;
}

void Treats::AutoCupcake() {
  if (Player().newCupcake.isAutoCupcake && Player().Item[StringData::ItemCupCake] > 0) hud().AutoCupCake();
}

}  // namespace zaffrin
