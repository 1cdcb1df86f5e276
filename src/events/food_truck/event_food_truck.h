#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The food truck's popup, on every map's hub. Its pages show the run's five trucks, the current truck's reward (with
/// the Claim button once its fifth level is won), and the offer to start a truck again after a lost level.
class EventFoodTruck : public engine::Component {
  ENGINE_COMPONENT(EventFoodTruck);

  static inline engine::Ref<EventFoodTruck> instance;

  /// Opens the popup on the map's stack, drawing a run first if there is none.
  static void Open();
  /// The row of the map's button to the event. It also tells the level table whether the truck's map is the open one.
  static bool ShowsButton();
  static std::string ButtonCountdown();
  /// The hub's entry choice: the popup opens by itself on a first visit, and on the truck's map after a loss or when
  /// the reward is due.
  static bool OpenOnEntry();

  void ClickTruck();
  /// A look at the current truck's reward.
  void ClickGift();
  /// The Play button away from the truck's map leads there, and there it plays.
  void GotoFoodTruckScene();
  void PlayGame();
  /// The truck begins again at its first level.
  void StartOver();
  /// Pays a truck whose five levels are won, once, and moves the run on.
  void Claim();
  void CloseStartOver();
  void Close();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;

  void ShowPage(const engine::Ref<engine::Node>& page);
  void ChangeTruck();
  void ChangeIconReward();
  void ChangeTruckReset();
  void StartLevel();

  engine::Ref<engine::Node> popupthuong;
  engine::Ref<engine::Node> popupReward;
  engine::Ref<engine::Node> popupReset;
  std::vector<engine::Ref<engine::Image>> imgTruckPopup;
  engine::Ref<engine::Node> imgSelectCar;
  // Gems, unlimited hearts and the two boosters, on the truck page and on the reward page.
  std::vector<engine::Ref<engine::Node>> itemBoxReward;
  std::vector<engine::Ref<engine::Node>> itemBoxNew;
  std::vector<engine::Sprite> sprTruck;
  engine::Color sprTruckBlack;  ///< The tint of a truck that is still to come.
  float truckScale = 1;         ///< The current truck's, beside the others' 1.
  engine::Ref<engine::Image> imgTruckReset;
  engine::Ref<engine::Image> imgTruckReward;
  engine::Ref<engine::Node> btnPlayGame;
  engine::Ref<engine::Node> btnClaim;
  engine::Ref<engine::Text> txtTime;
  bool canClickTruck = true;
};

/// The gift and the truck on the food truck's map, which open its popup at the reward or at the trucks.
class Gift : public engine::Component {
  ENGINE_COMPONENT(Gift);

  void ClickGift();
  void ClickTruck();
};

}  // namespace zaffrin
