#pragma once

#include "core/rewards/scene_hub.h"
#include "engine/engine.h"

namespace zaffrin {

class ItemUpgrade;
class KitchenManager;
class MapCounters;
class UpgradeItem;
class UpgradePopup;

/// The upgrade scene of a restaurant. It shows the kitchen that the player cooks in, with a tile on each upgradable.
/// Every purchase is in the save at once, so that nothing is lost however the visit ends.
class UpgradeControl : public engine::Component, public SceneHub {
  ENGINE_COMPONENT(UpgradeControl);

  static inline engine::Ref<UpgradeControl> instance;

  /// The selected world's coins, and the gems.
  int Gold() const;
  int Spoon() const;
  /// The gems that make up for the coins missing from a price, rounded down.
  int GemsFor(int price) const { return std::max(price - Gold(), 0) / scaleSpoon; }
  /// Takes the price of an upgrade, or else nothing.
  [[nodiscard]] bool Pay(int coins, int gems);
  /// A tile has raised its items.
  void AfterPurchase();
  /// The steps that the tables advise for this level are marked as recommended.
  int ads() const { return ads_; }

  /// Tells which level opens a locked item.
  void OpenUnlock(const UpgradeItem& item);
  void OpenGetMoreSpoon();
  void OpemGetMoreCoin();
  /// Buys a coin pack of the offers' table.
  void BuyGold(std::string pack);
  /// Goes back to the world's map.
  void CloseUpgrade();

  void ShowCredit(const Reward& reward) override;
  void ShowSpend(const Reward& price) override { ShowCredit(price); }
  engine::Vec2 FlyTarget(const Reward& reward) override;

  int indexUpgrade = 0;  ///< Which restaurant of its world this is, from 0.
  engine::Ref<KitchenManager> kitchen;
  std::vector<engine::Ref<ItemUpgrade>> itemUpgrades;
  engine::Ref<UpgradePopup> popUp;

 private:
  void OnCreate() override;
  void OnStart() override;
  // The spending is reported once, however the scene is left.
  void OnSceneLeave() override { ReportSpending(); }
  void OnQuit() override { ReportSpending(); }

  void LayTiles();
  void ShowRestaurant();
  void GetLevelRecomment();
  void SaveLevels();
  void ReportSpending();

  engine::Ref<engine::Node> tile_;  // a hidden template
  engine::Ref<MapCounters> counters_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::Text> txtProgress_;
  engine::Ref<engine::Animator> cheer_;
  engine::Ref<engine::Node> getmorecoin;
  engine::Ref<engine::Node> popupLock;
  engine::Ref<engine::Text> txtLock;
  int scaleSpoon = 10;  // the coins that one gem replaces

  int ads_ = 0;
  // What the visit's upgrades have cost is reported in one sum, which also counts for the daily missions.
  int totalGold = 0;
  int totalSpoon_ = 0;
};

/// The open upgrade scene.
inline UpgradeControl& Upgrades() { return *UpgradeControl::instance; }

}  // namespace zaffrin
