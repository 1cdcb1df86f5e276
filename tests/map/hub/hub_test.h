#pragma once

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "map/hub/select_level_control.h"
#include "support/game_test.h"

namespace zaffrin {

/// Plays on a world's map.
class HubTest : public GameTest {
 protected:
  /// Starts the game with today's bonus claimed, so that it opens nothing by itself.
  void Launch(DriverOptions options) {
    GameTest::Launch(std::move(options));
    Player().timedailybonus = TimeStringIn(std::chrono::hours(24));
  }
  /// Starts the game and goes to the map, where the entry popup is left open.
  void Enter(DriverOptions options) {
    Launch(std::move(options));
    GoToMap();
  }
  void GoToMap() {
    Tap("DataLevelControl::Play");
    WaitForScene(WorldMapScene());
    Wait(0.3);
  }
  /// The same, with nothing open.
  void Arrive(DriverOptions options) {
    Enter(std::move(options));
    Dismiss();
  }
  void Dismiss() {
    while (!Popups().empty()) {
      for (const std::string& popup : Popups()) NodeAt(popup).SetActive(false);
      driver.Step();
    }
  }
  std::string TopPopup() const { return Popups().empty() ? "" : Popups().back(); }
  static engine::Node& NodeAt(std::string_view path) { return *engine::SceneRoot().Find(path); }
};

}  // namespace zaffrin
