#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// What a weekly event is about and how long it has left. The map opens it once a window and from the level-start
/// popup's badge; on the results it opens from the badge and hands back to the results when it has gone.
class WeeklyPopup : public engine::Component {
  ENGINE_COMPONENT(WeeklyPopup);

  void Open();
  void Close();
  void Play();
  /// The end of the close clip.
  void Deactive();
  void CoolDown();

 protected:
  virtual void ShowContent() {}
  virtual std::string_view StartClip() const { return {}; }
  virtual std::string_view EndClip() const { return {}; }
  /// The sound of its Close and Play buttons.
  virtual void CloseSound() const;
  /// What the results do when it has gone.
  virtual void HandBack() const {}
  virtual void AfterPlay() {}

  engine::Ref<engine::Text> txtTimer;
  engine::Ref<engine::Animator> popupAnimation;

 private:
  bool closing_ = false;
};

/// The jackpot spin: the wheel's tier, and what it holds.
class SpinPopupUIControl : public WeeklyPopup {
  ENGINE_COMPONENT(SpinPopupUIControl);

 private:
  void ShowContent() override;
  std::string_view StartClip() const override { return "JackpotMenuPopup-start"; }
  std::string_view EndClip() const override { return "JackpotMenuPopup-end"; }
  void HandBack() const override;

  engine::Ref<engine::Image> img;
  std::vector<engine::Sprite> spr;  // by tier
  engine::Ref<engine::Text> txtJackpot;
};

/// The sugar deluxe: five cakes along a bar in two stages, the second revealed once the first is done.
class SugarPopupUI : public WeeklyPopup {
  ENGINE_COMPONENT(SugarPopupUI);

  /// The bar's fill for the counted wins of the whole event.
  void ChangeBarSize(int countwin);
  engine::Routine ActionFx();

 private:
  void ShowContent() override;
  std::string_view StartClip() const override { return "SugarDeluxePopUp-start"; }
  std::string_view EndClip() const override { return "SugarDeluxePopUp-end"; }
  void CloseSound() const override;
  void HandBack() const override;
  void AfterPlay() override;
  void ShowStage(int stage);
  static int TotalWins();

  engine::Ref<engine::Image> imgCake;
  engine::Ref<engine::Image> imgBar;
  std::vector<engine::Sprite> sprCake;  // by stage
  std::vector<engine::Ref<engine::Node>> objGift;
  std::vector<engine::Ref<engine::Node>> objBar;
  std::vector<engine::Ref<engine::Node>> objCount;
  engine::Ref<engine::Node> FXBar;
};

/// Rovu Delight: the three pieces of the streak.
class RovuPopupUI : public WeeklyPopup {
  ENGINE_COMPONENT(RovuPopupUI);

 private:
  void ShowContent() override;
  std::string_view StartClip() const override { return "RovuDelightPopup-start"; }
  std::string_view EndClip() const override { return "RovuDelightPopup-end"; }
  void HandBack() const override;

  std::vector<engine::Ref<engine::Node>> objBolt;
  std::vector<engine::Ref<engine::Node>> objCheck;
};

/// The map's three weekly popups, of which it opens the running event's once a window.
class UISLMControl : public engine::Component {
  ENGINE_COMPONENT(UISLMControl);

  static inline engine::Ref<UISLMControl> instance;

  /// Opens the running event's popup, when it has not been shown in this window. True when the map is to open
  /// nothing else now.
  static bool ShowEventGamePlayOnce();
  void ShowEventGamePlay();

 private:
  void OnBound() override { instance = this; }

  engine::Ref<SpinPopupUIControl> objUISpin;
  engine::Ref<SugarPopupUI> objUISugar;
  engine::Ref<RovuPopupUI> objUIRovu;
};

}  // namespace zaffrin
