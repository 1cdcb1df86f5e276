#pragma once

#include <initializer_list>

#include "core/save/user_data.h"
#include "events/calendar/event_manager.h"
#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/game_manager.h"
#include "support/game_test.h"

namespace zaffrin {

/// Plays levels of the doughnut shop by taps.
class LevelTest : public GameTest {
 protected:
  static constexpr char kJuice[] = "SpaceKitchenAuto::ClickMe";
  static constexpr char kDough[] = "AddOnToKitchenFire::ClickMe";
  static constexpr char kPan[] = "stove/slot0";
  static constexpr char kPlate[] = "plate0/slot0";
  static constexpr char kSpotlight[] = "TutorialControl::ClickButton";

  /// A player past the beginner's levels, who has seen every hint.
  void LaunchVeteran() { Launch({.progress = "0:6"}); }
  /// Opens a tier of tests/assets/levels/Trials.xml, such as "1-2", with one of each of these boosters.
  void OpenTrial(std::string_view tier, std::initializer_list<Booster> boosters = {});
  /// Opens a level of the first world, counted from 1, at the tier that the save has reached.
  void OpenLevel(int number);
  /// Opens whatever the hand-over names.
  void EnterShop(const std::string& scene = "Restaurent1");
  /// Visits the map, which makes the calendar of events.
  EventManager& Calendar();

  void WaitForOrders(size_t customers);
  /// Fries a plain doughnut, and puts it on the first plate.
  void PlateDoughnut();
  /// Makes and serves one dish, from an empty kitchen.
  void Serve(std::string_view dish);
  /// Serves everybody, least patient first, until the level is won.
  void PlayToWin();
  void DoubleTap(std::string_view target);
  /// Whether the text of this key is on the screen.
  bool Says(std::string_view key) const;

  static GameManager& game() { return *GameManager::instance; }
  static const Crowd::Figures& Customers() { return game().crowd->listCharOder(); }
  static int& Stock(int slot) { return Player().Item[slot]; }
};

}  // namespace zaffrin
