#pragma once

#include "core/save/time_strings.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "map/world/map_controller.h"
#include "platform/ads.h"
#include "services/tuning/remote_config_controller.h"
#include "support/game_test.h"

namespace zaffrin {

/// Plays on a map with no offers, prompts or ad cards in the way.
class MapTest : public GameTest {
 protected:
  /// Starts the game, and stays on the start screen so that the save can still be changed.
  void Prepare(std::string progress) {
    Launch({.progress = std::move(progress)});
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Player().rateInGame = true;
    // A finished free-gem ladder keeps its popup closed, and a daily reset that is still to come leaves it so.
    Player().countAdsGem = 99;
    Player().timedailybonus = TimeStringIn(std::chrono::hours(24));
    Player().timeLogin = TimeStringIn(std::chrono::hours(24));
    Player().timecupcake = TimeStringIn(std::chrono::hours(4));  // the factory is still filling
    RemoteConfigController::instance->percent_show_freegem = 100;
    // The map events and the chef's challenge keep their buttons and popups to themselves.
    RemoteConfigController::instance->level_open_event_plaing = 1000;
  }

  void OpenMap(const std::string& scene = {}) {
    const std::string name = scene.empty() ? WorldMapScene() : scene;
    LoadingControl::instance->Loading(name);
    WaitForScene(name);
  }

  /// Opens the world's map, and lets its markers settle.
  void Arrive(std::string progress) {
    Prepare(std::move(progress));
    OpenMap();
    Wait(1);
  }

  /// One digit for each level from `first` on: the tier to play next, or 4 for none.
  static void SetTiers(int first, std::string_view tiers) {
    for (const char tier : tiers) User().levelSave.saveMap[first++].indexChil = tier - '0';
  }

  /// A player who has won the last key of a stage, and has not seen the map since.
  void StandBeforeGate(int stage) {
    const int keys = Tables().listBaseDataWorldMap[0].StageAt(stage).minLevel;
    User().levelSave.indexLimit = stage - 1;
    User().levelSave.levelUnlock = keys - 1;
    SetTiers(keys, "0");
  }

  void TapInView(std::string_view path) {
    Map().JumpTo(At(path).WorldPosition().x);
    Tap(path);
    Wait(0.5);
  }

  static MapController& Map() { return *MapController::instance; }
  static engine::Node& At(std::string_view path) { return *engine::SceneRoot().Find(path); }
  static std::string ClipOf(std::string_view path) { return std::string(At(path).Get<engine::Animator>()->Current()); }
};

}  // namespace zaffrin
