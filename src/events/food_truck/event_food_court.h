#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"
#include "engine/widgets/slider.h"

namespace zaffrin {

class ChangeUIMapFoodCourt;

/// The food court's popup, on every map's hub: an intro, the progress towards its three gifts, and a gift to claim.
class EventFoodCourt : public engine::Component {
  ENGINE_COMPONENT(EventFoodCourt);

  static inline engine::Ref<EventFoodCourt> instance;

  static void Open();
  /// The row of the map's button to the event. It also tells the level table whether the court's map is the open one.
  static bool ShowsButton();
  static std::string ButtonCountdown();
  /// The hub's entry choice: the popup opens by itself once on a world map, once on the court's map, and there when a
  /// gift is due.
  static bool OpenOnEntry();
  /// The gift that the wins so far have earned and that is not yet claimed: 0 to 2.
  static std::optional<int> GiftDue();

  void GotoFoodCourt();
  /// Hands the gift that is due to the reward box, once.
  void Claim();
  void ClosePopup();
  void ShowPopupThuong();
  void ShowPopupIntro();
  void ShowPopupReward();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void ShowPage(const engine::Ref<engine::Node>& page);

  engine::Ref<engine::Node> popupIntro;
  engine::Ref<engine::Node> popupthuong;
  engine::Ref<engine::Node> popupReward;
  engine::Ref<engine::Text> txtCollected;
  engine::Ref<engine::Image> imgBox;
  std::vector<engine::Sprite> spr_box;
  engine::Ref<engine::Image> imgLid;
  std::vector<engine::Sprite> spr_lid;
  engine::Ref<ChangeUIMapFoodCourt> progress;
  engine::Ref<engine::Node> btnGo;  ///< Hidden on the food court's own map.
  engine::Ref<engine::Text> txtTime;
  // The three gifts, at 5, 10 and 15 wins.
  Rewards gift5;
  Rewards gift10;
  Rewards gift15;
  int indexFoodCourt = 0;
};

/// The food court's track of fifteen wins with its three gifts, and the pictures of the three restaurants drawn.
class ChangeUIMapFoodCourt : public engine::Component {
  ENGINE_COMPONENT(ChangeUIMapFoodCourt);

  /// Shows k levels won.
  void changeUI(int k);
  /// Shows what gift k holds, and hides the others'.
  void ShowReward(int k);

 private:
  void OnEnable() override;

  engine::Ref<engine::Slider> slider_food_court;
  engine::Ref<engine::Text> txt_count_FoodCourt;
  std::vector<engine::Ref<engine::Node>> giftFoodCourt;
  std::vector<engine::Ref<engine::Node>> imgSelected;
  std::vector<engine::Ref<engine::Node>> popupshowReward;
  std::vector<engine::Ref<engine::Image>> img;  ///< The three restaurants.
  std::vector<engine::Sprite> spr;              ///< Each restaurant's picture, by its number.
};

}  // namespace zaffrin
