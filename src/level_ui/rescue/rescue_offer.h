#pragma once

#include <vector>

#include "level/level_part.h"

namespace zaffrin {

/// The offer to go on with a level that is about to be lost: a second chance, more time or more customers, for an item
/// in stock, for gems or for an ad. Declining it loses the level.
class NotiEndGame : public LevelPart {
  ENGINE_COMPONENT(NotiEndGame);

  /// A player's very first loss gets a hint before the offer.
  void Init(FailReason reason);
  /// Rescues the level with the item, or else for gems.
  void ButtonClick();
  void ClickAds();
  void BuyOutOFBunlde();
  /// Declines. On the playing event's mission level the reminder asks again first.
  void close();
  /// Declines for good.
  void ClosepopupNhacNho();
  /// Points at the second chance's use button, the first three times that it can be used.
  void CallTutorialUse();

 private:
  void ShowFirstLossHint();
  void ShowOffer();
  void Finish();
  int& Stock() const;
  int Price() const { return prices_.at(static_cast<int>(id)); }

  // These three go by FailReason.
  std::vector<engine::Ref<engine::Node>> panels_;
  std::vector<int> prices_;
  std::vector<int> adAmounts_;  // as the ad button tells it; 0 for no ad

  engine::Ref<engine::Text> txtCount_;
  engine::Ref<engine::Node> btnUse;
  engine::Ref<engine::Node> btnBuy;
  engine::Ref<engine::Text> txtPrice_;
  engine::Ref<engine::Node> btnAds_;
  engine::Ref<engine::Text> txtAdAmount_;
  engine::Ref<engine::Text> txtRemain_;
  std::vector<engine::Ref<engine::Image>> itemIcons_;

  FailReason id = FailReason::kRuleBroken;
};

}  // namespace zaffrin
