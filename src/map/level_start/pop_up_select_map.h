#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

class BoosterCells;
class IconRovuEvent;
class IconSpinEvent;
class IconSugarEvent;
class CustomerLineUp;
class LevelGoals;
class LevelStartLessons;
class TierStrip;
struct BaseMap;

/// The popup that stands between a node and its level. It shows what the level asks and gives, lets the player choose
/// boosters, and hands the choice to the level scene. Play takes no life: losing does.
class PopUpSelectMap : public engine::Component {
  ENGINE_COMPONENT(PopUpSelectMap);

  static inline engine::Ref<PopUpSelectMap> instance;

  /// `_level` counts within the selected world or, on an event's map, within the event.
  void Init(int _level, std::string nameEvent, int indexFoodCourt);
  engine::Node& TierMarker(int tier) const;

  void Play();
  void PlayEvent();
  void Upgrade();
  void Close();
  void UnlockNewSlot();
  /// Leaves the popup for the customer shop.
  void goShopCustomer();
  void ClickGoal0() { ClickGoal(0); }
  void ClickGoal1() { ClickGoal(1); }
  void ClickGoal2() { ClickGoal(2); }

  engine::Ref<engine::Node> upgradeButton;
  engine::Ref<engine::Node> playButton;
  engine::Ref<engine::Node> btnchange;

 private:
  void OnBound() override { instance = this; }

  /// The weekly event's badge, beside the popup.
  void ShowWeeklyIcon();
  void LayOutWorldLevel();
  void LayOutEventLevel();
  void SetTitle(const std::string& words);
  void NoteUpgradeContext() const;
  engine::Routine ShowRecoment(int index);
  void ClickGoal(int row);
  int RestaurantNumber() const;
  /// Refuses, and offers more, when the player has no life.
  bool BeginPlay();

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Node> btnPlayEvent;
  engine::Ref<engine::Node> timeUpgrade;
  engine::Ref<engine::Node> btnchangeLock;
  engine::Ref<engine::Node> eventArt_;  // stands in the place of the tiers
  engine::Ref<TierStrip> Tier;
  engine::Ref<LevelGoals> goals_;
  engine::Ref<CustomerLineUp> lineUp_;
  engine::Ref<BoosterCells> boosters_;
  engine::Ref<LevelStartLessons> lessons_;
  engine::Ref<IconSpinEvent> objBtnSpin;
  engine::Ref<IconSugarEvent> objBtnSugar;
  engine::Ref<IconRovuEvent> objBtnRovu;
  engine::Ref<IconSpinEvent> iconSpinEvent;
  engine::Ref<IconSugarEvent> iconSugarEvent;
  engine::Ref<IconRovuEvent> iconRovuEvent;

  int level = 0;
  int courtRestaurant_ = 0;
  std::string nameEventMap;
  const BaseMap* b = nullptr;  // the tier to be played
};

}  // namespace zaffrin
