/*
 * Takes one level from its first step to its end through the driver, with the bot or with no taps,
 * and reports how it went. Shift first waits for the level to be there; then Run repeats a turn
 * until the referee decides, the scene goes or time runs out. A playing turn follows a lesson,
 * else closes a popup, else makes the gesture that the Chef chooses. Taps go through Tap, which
 * keeps the pace and does the counting, and result_ gathers the outcome on the way.
 */
#include "bot/autoplay.h"

#include "bot/chef.h"
#include "core/popups/popup_stack.h"
#include "core/scenes/loading_control.h"
#include "core/tables/level_tables.h"
#include "core/tutorial/tutorial_control.h"
#include "driver/driver.h"
#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/game_manager.h"
#include "level/rules/referee.h"
#include "level_ui/hud/ui_control.h"

namespace zaffrin {
namespace {

// The bot's pace, in seconds. A tap itself takes one more step.
constexpr double kBetweenTaps = 0.4;
constexpr double kWithinDoubleTap = 0.3;
/// No two taps come closer than this, whatever they are for: a lesson's, a station's or the two of a double tap.
constexpr double kLeastBetweenTaps = 0.3;
constexpr double kBetweenGlances = 0.1;
constexpr double kReadingTime = 0.6;

/// No level lasts this long, unless its customers never leave.
constexpr double kLongestLevel = 360;

/// One visit to a level scene, from its first step to its end.
class Shift {
 public:
  // A failure here is kept in result_.error, which makes Play and Idle return at once without
  // touching game_.
  explicit Shift(Driver& driver) : driver_(driver) {
    driver.WaitUntil([] { return !LoadingControl::IsShowing() && !engine::IsSceneLoading(); });
    if (driver.running()) game_ = GameManager::instance;
    if (!game_ || !game_->baseMap) result_.error = "no level is running";
  }

  Playthrough Play() {
    if (!result_.error.empty()) return result_;
    bot::Chef chef(*game_);
    return Run([&] {
      if (TutorialControl::IsShowing()) return FollowLesson();
      if (!PopupStack::instance->Names().empty()) return ClosePopup();
      chef.Look();
      const std::optional<bot::Gesture> gesture = chef.Choose();
      result_.stumpedBy = chef.StumpedBy();
      // A gesture whose controls all refuse the tap counts as nothing to do, so the bot glances
      // again a little later.
      if (!gesture || !Make(*gesture)) return driver_.Wait(kBetweenGlances);
      chef.Look(/*ownDoing=*/true);
      driver_.Wait(kBetweenTaps);
    });
  }

  Playthrough Idle() {
    return result_.error.empty() ? Run([this] { driver_.Wait(1); }) : result_;
  }

 private:
  template <class Turn>
  Playthrough Run(Turn turn) {
    const double began = engine::GameTime();
    // The limit runs on the real clock although the result is in game time, so a level whose game
    // clock stands still ends too.
    const double deadline = engine::RealTime() + kLongestLevel;
    while (game_ && !game_->referee->IsDecided() && engine::RealTime() < deadline) {
      turn();
      // The turn may have left the scene, so game_ is tested again before it is used.
      if (game_) WatchCustomers();
    }
    if (!game_) return {.error = "the level's scene was left"};
    result_.seconds = engine::GameTime() - began;
    // The decision comes before the win or the ending shows, and Score reads IsWon, so it has to
    // wait for one of them.
    if (game_->referee->IsDecided())
      driver_.WaitUntil([this] { return game_->IsWon() || game_->uIControl->IsEnding(); });
    Score();
    return result_;
  }

  void WatchCustomers() {
    for (const auto& customer : game_->crowd->listCharOder()) {
      result_.leastPatience = std::min(result_.leastPatience, customer->Patience());
    }
  }

  void Score() {
    const BaseMap& level = *game_->baseMap;
    result_.won = game_->IsWon();
    // A level that merely ran into the deadline is undecided and does not count as a broken rule.
    result_.ruleBroken =
        !result_.won && game_->referee->IsDecided() && game_->indexEndGame() == FailReason::kRuleBroken;
    result_.score = game_->curTarget();
    const bool counted = level.levelTarget == TypeLevelTarget::like || level.levelTarget == TypeLevelTarget::food;
    // For these two goals the score is a count: 10 at a scaleGold of 5 with a combo value of 20
    // pays 70. For the others the score is itself the coins.
    result_.coins = counted ? result_.score * level.scaleGold + game_->curValueCombo() : result_.score;
  }

  /// Taps at a person's pace: waits first when the last tap was too recent. False when `target` cannot be tapped.
  template <class Target>
  bool Tap(const Target& target) {
    if (!CanTap(target)) return false;
    // A tap wanted 0.1 seconds after the last one waits another 0.2. The wait lets the game run
    // on, so the target is tested again afterwards.
    if (const double since = engine::RealTime() - lastTap_; since < kLeastBetweenTaps) {
      driver_.Wait(kLeastBetweenTaps - since);
      if (!CanTap(target)) return false;
    }
    if (!driver_.Tap(target)) return false;
    const double since = engine::RealTime() - lastTap_;
    // The first tap has none before it to measure from, and a closestTaps of 0 means that no gap
    // is known yet.
    if (result_.taps > 0 && (result_.closestTaps == 0 || since < result_.closestTaps)) result_.closestTaps = since;
    lastTap_ = engine::RealTime();
    ++result_.taps;
    return true;
  }
  bool CanTap(const engine::Control& control) const { return control.activeInScene(); }
  bool CanTap(std::string_view handler) const { return driver_.CanTap(handler); }

  bool Make(const bot::Gesture& gesture) {
    const auto tap = [&](const engine::Control* control) { return Tap(*control); };
    // The search ends at the first control that takes the tap, so at most one of them is tapped.
    if (std::ranges::none_of(gesture.controls, tap)) return false;
    if (!gesture.twice) return true;
    driver_.Wait(kWithinDoubleTap);
    // This gesture leaves `twice` false, which ends the recursion. Its result is dropped because
    // the first tap has been made either way.
    Make({gesture.controls});
    return true;
  }

  void FollowLesson() {
    driver_.Wait(kReadingTime);
    if (Tap("TutorialControl::ClickButton")) return;
    if (Tap("TutorialControl::DoubleClick")) {
      driver_.Wait(kWithinDoubleTap);
      Tap("TutorialControl::DoubleClick");
    } else if (engine::TimeScale() == 0) {
      // Tried only while game time is stopped and neither of the lesson's other handlers could be
      // tapped.
      Tap("TutorialControl::ClickButtonOutSide");
    }
  }

  /// A hint leaves the pause menu open.
  void ClosePopup() {
    driver_.Wait(kReadingTime);
    driver_.Back();
    driver_.Wait(kReadingTime);
  }

  Driver& driver_;
  engine::Ref<GameManager> game_;
  Playthrough result_;
  double lastTap_ = -kLeastBetweenTaps;
};

}  // namespace

Playthrough Autoplay(Driver& driver) { return Shift(driver).Play(); }

Playthrough StandIdle(Driver& driver) { return Shift(driver).Idle(); }

}  // namespace zaffrin
