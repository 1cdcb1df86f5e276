#pragma once

#include "core/rewards/scene_hub.h"
#include "engine/engine.h"

namespace zaffrin {

class EntryChoice;
class FlyIn;
class MapCounters;
class MapMenu;
class MapOffers;
class MapPrompts;
class RewardUIControl;
class ShopCustomer;

/// The hub of a world's or an event's map: the door through which the rest of the game reaches its counters, menu and
/// popups. Each of those keeps its own state, in a component beside this one.
class SelectLevelControl : public engine::Component, public SceneHub {
  ENGINE_COMPONENT(SelectLevelControl);

  static inline engine::Ref<SelectLevelControl> instance;

  bool IsWorldMap() const;
  /// Whether a popup, a hint or a page that hides the hub has the player's attention.
  bool IsBusy() const;

  // The selected world's coins, and the gems. A rise floats its difference up to the counter.
  int Coin() const;
  void SetCoin(int value);
  int Spoon() const;
  void SetSpoon(int value);

  void OpenPopup(engine::Node& popup);
  void ClosePopup();
  void OpenQuit();
  void Quit();
  /// The button on the life counter.
  void ClickOpenPopUp();

  /// Flies in what the last level earned or, with nothing to show, goes on to the next level or the entry popup.
  void EndAnimSelectLevel();
  /// Opens at most one popup of the hub's own choosing.
  void ShowPopUpMenuScene();

  /// Flies one of StringData's `Fly_` icons, and grants nothing. A scale of 0 is the usual one.
  void CreateItemFly(engine::Vec2 trs1, engine::Vec2 trs2, int index, bool iswait = false, float sc = 0);
  void ClaimGemNew(int indexGem, engine::Vec2 posStart, std::string name_action);

  /// 0 asks for a rating, 1 for a visit to the fan page and 3 for feedback, each until it has been answered.
  void OpenPopupRate(int index);
  /// The first prompt that is still unanswered, or else an interstitial.
  void OpenLoopRate();

  void OpenDailyMission();
  void OpenDailyBonus();

  /// Opens the level that the player should play next or, with none in this stage, `fallback`.
  void OpenNextLevel(int fallback);
  /// Leads to where the daily mission of that id can be done.
  void GoMission(std::string_view idMission);
  /// Whether GoMission has somewhere to lead.
  bool CanGoMission(std::string_view idMission) const;
  void Upgrade();
  /// The customer shop's page, over the map.
  void OpenShopCustomer();
  /// The day-7 gift's way to its new customer: closes the gift and opens the customer shop.
  void OpenD7ShopCustomer();
  void ClickWorldMap();
  void PlayNewEvent();
  void ClickBtnFoodTruck();
  void ClickbtnFoodCourt();
  /// Leaves an event's map for the world's.
  void BackCity();

  void ShowCredit(const Reward& reward) override;
  engine::Vec2 FlyTarget(const Reward& reward) override;
  void AfterRewardBox(std::string_view nameBox) override;
  void ShowOffersChanged() override;
  bool RaiseCustomerCard(int customer) override;

  engine::Ref<MapCounters> counters;
  engine::Ref<MapMenu> menu;
  engine::Ref<EntryChoice> entry;
  engine::Ref<FlyIn> flyIn;
  engine::Ref<MapOffers> offers;
  engine::Ref<MapPrompts> prompts;
  engine::Ref<RewardUIControl> rewardUIControl;
  engine::Ref<engine::Node> SafeArea;  ///< The counters and the menu.
  engine::Ref<ShopCustomer> shopCustomer;

 private:
  void OnBound() override;
  void OnCreate() override;
  void OnStart() override;
  void DelayStart();
  void BackWithNothingOpen();

  std::string nameEvent;
  engine::Ref<engine::Node> confirmQuit;
};

/// The open map's hub.
inline SelectLevelControl& Hub() { return *SelectLevelControl::instance; }

}  // namespace zaffrin
