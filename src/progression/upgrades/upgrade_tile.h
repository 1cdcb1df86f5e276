#pragma once

#include "engine/engine.h"
#include "engine/widgets/particles.h"
#include "progression/upgrades/upgrade_item.h"

namespace zaffrin {

class ItemPicture;
class UpgradeSpot;

/// The tile on one upgradable of the upgrade scene: its level, the price of the next and whether that is recommended,
/// or else its lock. It buys the level, which the items linked to it follow.
class ItemUpgrade : public engine::Component {
  ENGINE_COMPONENT(ItemUpgrade);

  /// Moves to the spot and takes its items. False if it names none that the restaurant has.
  bool Occupy(const UpgradeSpot& spot, const ListBaseUpgrade& tables, int restaurant);
  /// Its own: the spot's kitchen, else its space, else its food.
  const UpgradeItem& item() const { return items_.front(); }
  /// The one that has a say in the recommended level: its food if it names one.
  const UpgradeItem& AdvisingItem() const;
  bool CheckFull() const;

  void Init();
  void CheckRecomment();
  void ShowChosen(bool chosen) { chosen_->SetActive(chosen); }
  void ClickMe();
  void ClickUnlock();
  /// The end of the unlock effect.
  void ChangeAnim();

  /// Buys the next level with coins.
  bool Upgrade();
  /// Buys it with all the coins, and gems for what is missing. Too few gems open their top-up.
  bool UpgradeSpoon();

 private:
  void ShowLook(bool open);
  void Raise();

  std::vector<UpgradeItem> items_;  // its own, then the linked ones

  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtUnlock_;
  std::vector<engine::Ref<engine::Particles>> par;
  engine::Ref<engine::Particles> efOpen;
  engine::Ref<engine::Node> priObj;
  engine::Ref<engine::Node> threeStarObj;
  engine::Ref<engine::Node> recommentObj;
  std::vector<engine::Ref<engine::Node>> render;      // the open look, then the locked one
  std::vector<engine::Ref<engine::Node>> objUpgrade;  // by level
  engine::Ref<engine::Node> chosen_;
  engine::Ref<ItemPicture> sample_;  // stands in for an item that the idle kitchen does not show
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Button> btnLock_;
  engine::Ref<engine::Animator> anim;
};

}  // namespace zaffrin
