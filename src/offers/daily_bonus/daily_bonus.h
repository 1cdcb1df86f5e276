#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The daily bonus: one reward a UTC day out of a cycle of seven, doubled after an ad. The seventh is a customer the
/// first time round and gems ever after. Missed days neither reset the cycle nor skip a step. While the next claim is
/// not due, the popup shows the days already claimed and a countdown.
class DailyBonus : public engine::Component {
  ENGINE_COMPONENT(DailyBonus);

  static constexpr int kDays = 7;

  static inline engine::Ref<DailyBonus> instance;

  /// A step of the map's entry choice: opens the popup when a claim is due and an ad could double it.
  static bool OpenByItself();
  /// Draws the menu button's notice while a claim is due.
  static void DressButton(engine::Node& button);

  /// Due, and a rewarded ad is ready.
  bool CheckDailyBonus() const;
  /// Whether a claim is due. The first time ever, the day starts now.
  bool CheckShowPopupDailyBonus();

  /// Shows the popup, from the menu button or by itself.
  void Open();
  /// Pays the day's reward, `index` times over, if it is due.
  void ClaimDaily(int index);
  /// Doubles the claim after a rewarded ad.
  void Claimx2();
  void Closepopup();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;

  void CheckShowDaily();
  void CheckShowDaily2();
  void ShowCells();
  void Pay(int day, int times);
  void CloseLater();
  engine::Routine ShowBtnX();

  std::vector<engine::Ref<engine::Node>> imgDay;  ///< Where each day's icons start.
  std::vector<engine::Ref<engine::Image>> icons_;
  std::vector<engine::Ref<engine::Text>> amounts_;
  std::vector<engine::Ref<engine::Text>> labels_;
  std::vector<engine::Ref<engine::Node>> lockObj;      ///< Days already claimed in this cycle.
  std::vector<engine::Ref<engine::Node>> selectDaily;  ///< Today's.
  engine::Ref<engine::Button> btnx2;
  engine::Ref<engine::Text> txtX2Claim;
  engine::Ref<engine::Button> btnX;
  engine::Ref<engine::Node> btnXX;
  engine::Ref<engine::Node> countdown_;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Node> D7Gem;
  engine::Ref<engine::Node> D7Customer;
  engine::Ref<engine::Node> popupGiftD7;

  Rewards reward_;       ///< One for each day.
  Reward firstCustomer;  ///< The seventh day's the first time round: pieces of a customer, who joins at once.
  engine::SoundClip soundClaim;

  bool clickButton = false;  ///< This opening has been claimed.
  float timeDailyBonus = 0;  ///< When it opened.
};

}  // namespace zaffrin
