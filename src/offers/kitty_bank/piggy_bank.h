#pragma once

#include "engine/engine.h"
#include "engine/widgets/slider.h"

namespace zaffrin {

/// The map's kitty-bank popup: the jar, its countdown, and either its purchase or a way to the next level to fill it.
/// It opens, and sells, only while the bank is on offer.
class PiggyBank : public engine::Component {
  ENGINE_COMPONENT(PiggyBank);

  static inline engine::Ref<PiggyBank> instance;

  /// The menu button's rule: it shows while the bank is on offer, full or filling.
  static bool ShowsButton();
  static void DressButton(engine::Node& button);
  static std::string ButtonCountdown();

  /// A step of the map's entry choice: a full jar opens the popup by itself once in each window.
  static bool OpenFullJar();

  /// The menu button's action.
  void OpenPopupPiggyBank();
  void BuyPiggyBank();
  void PlayLevel();
  void ClosePopup();
  void OpenPopupinfo();
  void ClosePopupInfo();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void Deliver();
  /// Closes the popup and the menu button of a bank that is no longer on offer.
  void Withdraw();

  engine::Ref<engine::Text> txtMinGem;
  engine::Ref<engine::Text> txtMaxGem;
  engine::Ref<engine::Text> txtGem;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtDes;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Node> btnPlay;
  engine::Ref<engine::Node> btnBuy;
  engine::Ref<engine::Node> imglight;
  engine::Ref<engine::Node> popupInfo;
  engine::Ref<engine::Slider> sliderGem;
  engine::Ref<engine::Slider> slidertxt;
  engine::Ref<engine::Animator> jar_;  // full or filling
};

/// The hooks of the results screen's kitty-bank panel, called by its clip's events.
class AudioPiggyBank : public engine::Component {
  ENGINE_COMPONENT(AudioPiggyBank);

  void Diamond();
  void DiamondFull();
  /// Goes on to the win's own results, once, and sends the panel away.
  void showAds();

 private:
  bool shown_ = false;
};

}  // namespace zaffrin
