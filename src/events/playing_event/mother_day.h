#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// Mother's Day: flowers are traded for five gifts, each once a year. Flowers come from ads, five a day, from gems and
/// from a bought bouquet.
class EventMotherDay : public engine::Component {
  ENGINE_COMPONENT(EventMotherDay);

  static constexpr int kGifts = 5;

  /// A step of the hub's entry choice: the popup opens by itself once.
  static bool OpenByItself();
  static bool ShowsButton();
  static std::string ButtonCountdown();

  void Exchange(int index);
  void OpenBuyFlower();
  void BuyFlower(int index);
  void CloseMoreFlower();
  void OpenTut();
  void CloseTut();
  void ClosePopup();

 private:
  void OnBound() override { instance_ = this; }
  void OnCreate() override;
  void OnEnable() override;
  void ChangeTextCountFlower();
  void ChangebtnExchange();
  void ShowPage(engine::Node& page);
  void StartCountdowns();
  /// The ad button, or its countdown once the day's ads are used up.
  void ShowAdButton();
  void AddFlowers(int flowers, int source, int icons);

  static inline engine::Ref<EventMotherDay> instance_;

  engine::Ref<engine::Text> txtCountFlower;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Node> timeAds_;
  engine::Ref<engine::Text> txtTimeAds;
  engine::Ref<engine::Node> PopupNormal;
  engine::Ref<engine::Node> PopupBuyFlower;
  engine::Ref<engine::Node> PanelTut;
  engine::Ref<engine::Node> btnAdsFlower;
  std::vector<engine::Ref<engine::Node>> btnExchange;
  std::vector<engine::Ref<engine::Node>> tick;
  std::vector<engine::Ref<engine::Node>> iconRose;
  std::vector<engine::Ref<engine::Text>> costs_;
  std::vector<engine::Ref<engine::Node>> cells_;  // each gift's grid
  engine::Ref<engine::Node> cell_;
  std::vector<int> cost_;
  std::vector<int> look_;
  std::vector<Rewards> gifts_;
};

}  // namespace zaffrin
