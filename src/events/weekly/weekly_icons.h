#pragma once

#include <string_view>
#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

class EndGameControl;
class SpinUIControl;
class WeeklyPopup;

/// The badge of the running weekly event, shown on the results and beside the level-start popup. It counts down to the
/// event's end and shows how far the player has come. On the map its tap opens the event's popup.
class WeeklyIcon : public engine::Component {
  ENGINE_COMPONENT(WeeklyIcon);

  /// Shows an icon that was put away, as it stands.
  void ActiveObj();
  /// Plays the hide clip, whose end hides the icon.
  void DeActive();
  void EndDeactive() { SetActive(false); }
  void ClickButton();

 protected:
  /// Shows the icon and starts its countdown.
  void Show();
  virtual void ShowState() {}
  virtual std::string_view ShowClip() const { return {}; }
  virtual std::string_view HideClip() const { return {}; }
  /// How the results step aside for the popup.
  virtual void StepAsideForPopup() const {}

  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Animator> anim;
  engine::Ref<WeeklyPopup> objUI;
};

/// The jackpot spin's badge: wins towards the next wheel.
class IconSpinEvent : public WeeklyIcon {
  ENGINE_COMPONENT(IconSpinEvent);

  /// Counts a won level that counts for the event, as soon as it has been won.
  static void CountWin();
  /// `bonus` shows the win that CountWin counted arriving.
  void Init(bool bonus);
  void ChangeAmount(float x);
  /// Opens the wheel when enough wins have been counted.
  bool CheckOpenSpin();

 private:
  void ShowState() override;
  std::string_view ShowClip() const override { return "SpinEndgameIcon"; }
  std::string_view HideClip() const override { return "SpinEndgameIcon-end"; }
  void StepAsideForPopup() const override;
  static int Target();

  engine::Ref<engine::Text> txtCoun;
  engine::Ref<engine::Image> imgBar;
  engine::Ref<SpinUIControl> spinUIControl;
};

/// The sugar deluxe's badge: the next cake, and the wins towards it.
class IconSugarEvent : public WeeklyIcon {
  ENGINE_COMPONENT(IconSugarEvent);

  /// What a cake's box holds, and how the box looks.
  struct Cake {
    ENGINE_RECORD(Cake);
    Rewards rewards;
    int look = 0;
  };

  static constexpr int kWin = 0, kShow = 1, kLoss = 2;

  /// Counts a won level that counts for the event, as soon as it has been won.
  static void CountWin();
  /// kWin shows the win that CountWin counted arriving; kLoss counts the loss.
  void Init(int bonus);
  void ChangeAmount(float x) { imgBar->SetFill(x); }
  /// Opens the cake's reward box when it has been won.
  bool CheckOpenSugar();

 private:
  void ShowState() override;
  std::string_view ShowClip() const override { return "SugarDeluxeDropIcon-intro"; }
  std::string_view HideClip() const override { return "SugarDeluxeDropIcon-outro"; }
  void StepAsideForPopup() const override;
  void Tween(float from, float to);

  engine::Ref<engine::Text> txtCoun;
  engine::Ref<engine::Image> imgBar;
  engine::Ref<engine::Image> img;
  std::vector<engine::Sprite> spr;  // by cake
  std::vector<Cake> cake_;          // the five, in order
};

/// Rovu Delight's badge: the pieces of the streak, up to three.
class IconRovuEvent : public WeeklyIcon {
  ENGINE_COMPONENT(IconRovuEvent);

  static constexpr int kWin = 0, kShow = 1, kLoss = 2;

  /// Adds the piece of a won level as soon as it has been won, and keeps the count before it for Init to show.
  void CountWin();
  /// kWin shows the piece that CountWin added flying in; kLoss drops them all.
  void Init(int bonus);
  void DeactiveImage1() { img->SetActive(false); }
  /// The pieces held before this level, as Init tells the results.
  static int PiecesHeld();

 private:
  void ShowState() override {}
  std::string_view ShowClip() const override { return "RovuDelightEndUI-start1"; }
  std::string_view HideClip() const override { return "RovuDelightDropIcon-end"; }
  void StepAsideForPopup() const override;

  engine::Ref<engine::Image> img;
  engine::Ref<engine::Image> img2;
  std::vector<engine::Sprite> spr;  // by pieces held
  int heldBeforeWin_ = 0;
};

/// Where the weekly popups and icons are: "Restaurent" names a level, "selectmap" a map.
bool InLevelScene();
bool InMapScene();
/// The level's results, when this is a level.
EndGameControl* WeeklyResults();

}  // namespace zaffrin
