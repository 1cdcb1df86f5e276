#pragma once

#include "core/save/user_data.h"
#include "events/weekly/event_gameplay_manager.h"
#include "level_ui/shift_test.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {

/// Plays the juice levels of tests/assets on a day of the weekly events.
class WeeklyTest : public ShiftTest {
 protected:
  // Days of one week in March 2031, by the event that they bring.
  static constexpr char kSugarDay[] = "2031-03-03T10:00:00Z";
  static constexpr char kSpinDay[] = "2031-03-05T10:00:00Z";
  static constexpr char kRovuDay[] = "2031-03-07T10:00:00Z";
  static constexpr char kSunday[] = "2031-03-09T10:00:00Z";

  /// Opens a level as ShiftTest::Play does, on that day.
  void PlayOn(std::string_view now, int number, std::string save = "{}") {
    Launch({.now = std::string(now), .progress = fmt::format("0:{}", number - 1), .save = std::move(save)});
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    std::ranges::fill(Player().Item, 0);
    Enter(number);
  }

  /// Goes to the map from the start screen, and lets its entry popup open. No offer or prompt comes after it.
  void ToMap() {
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Player().rateInGame = true;
    Player().countAdsGem = 99;
    Player().timedailybonus = TimeStringIn(std::chrono::hours(24));
    RemoteConfigController::instance->percent_show_freegem = 100;
    Tap("DataLevelControl::Play");
    WaitForScene("selectmap0");
    Wait(1.5);
  }

  /// Closes whatever else the map has opened, such as the cupcake factory.
  void CloseMapPopups() {
    for (int popups = 0; !Popups().empty() && popups < 3; ++popups) {
      driver.Back();
      Wait(1);
    }
    ASSERT_TRUE(Popups().empty());
  }

  static EventData& Events() { return User().eventData; }
};

}  // namespace zaffrin
