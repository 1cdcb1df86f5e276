#pragma once

#include "core/lives/lives.h"
#include "core/scenes/loading_control.h"
#include "level/level_test.h"
#include "platform/ads.h"

namespace zaffrin {

/// Wins and loses the levels of tests/assets/levels/Shifts.xml, which only ask for juice.
class ShiftTest : public LevelTest {
 protected:
  // Levels by what they are for.
  static constexpr int kFinishedTier = 23;
  static constexpr int kGold = 24;
  static constexpr int kLikes = 25;
  static constexpr int kTimedDishes = 26;
  static constexpr int kCombo = 27;
  static constexpr int kNoAnger = 28;
  static constexpr int kLastOfStage = 29;

  /// Opens a level as a player who has won all before it, has no other items and sees no ad cards.
  void Play(int number, std::string save = "{}", std::initializer_list<Booster> boosters = {}) {
    Launch({.progress = fmt::format("0:{}", std::max(number, kGold) - 1), .save = std::move(save)});
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    std::ranges::fill(Player().Item, 0);
    for (const Booster booster : boosters) {
      DataPlayScenes->listBoots[static_cast<int>(booster)] = 1;
      Stock(StringData::ItemBurnProofer + static_cast<int>(booster)) = 1;
    }
    Enter(number);
  }

  void Enter(int number) {
    DataPlayScenes->level = number - 1;
    DataPlayScenes->typeWorld = "Shifts";
    EnterShop();
  }

  bool IsOnTop(std::string_view popup) const { return !Popups().empty() && Popups().back() == popup; }

  /// Stands idle until the rescue is offered.
  void Fail() {
    WaitUntil(
        [this] {
          if (IsShown("rule_warning")) driver.TapAt({640, 360});
          return IsOnTop("rescue");
        },
        90);
  }

  void Lose() {
    Fail();
    Tap("NotiEndGame::close");
    Wait(0.5);
  }

  /// Plays until the figures have counted up, after the kitty bank's panel if it is on offer.
  void Win() {
    PlayToWin();
    WaitUntil([this] { return !IsShown("kitty_panel"); });
    Wait(2.5);
  }

  /// The figure on a line of the win panel; 0 for a line that is not shown.
  int Figure(const std::string& line) const { return std::atoi(TextAt(line + "/figure").c_str()); }

  /// Taps the same spot twice in quick succession, whatever has come to lie there.
  void TapTwice(std::string_view handler) {
    WaitUntil([&] { return driver.CanTap(handler); });
    Wait(0.5);
    const auto targets = driver.Look().targets;
    const auto target = std::ranges::find(targets, handler, &Screen::Target::handler);
    ASSERT_NE(target, targets.end()) << handler;
    for (int tap = 0; tap < 2; ++tap) driver.TapAt(target->at);
  }

  static int& Coins() { return Player().Coin[0]; }
  static DataLevel& Record(int number) { return User().levelSave.saveMap[number - 1]; }
  static bool IsLeaving() { return LoadingControl::IsShowing(); }
};

}  // namespace zaffrin
