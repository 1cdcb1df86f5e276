#pragma once

#include "engine/engine.h"

namespace zaffrin {

class ItemPicture;
class ItemUpgrade;
class UpgradeItem;

/// The card above the worktop that compares the chosen item with its next level and sells that, with the question that
/// it asks when gems must make up for missing coins. The tiles stay in reach, so that another can be chosen at once.
class UpgradePopup : public engine::Component {
  ENGINE_COMPONENT(UpgradePopup);

  void OpenPopUp(ItemUpgrade& tile);
  void Close();
  /// Redraws what the chosen item costs, as after a top-up.
  void ShowPrice();
  /// The upgrade button.
  void Click();
  void ClickConfirm();

  engine::Ref<engine::Node> buttonUpgrade;

 private:
  void OnDisable() override;
  void ShowStats(const UpgradeItem& item);

  engine::Ref<ItemUpgrade> itemUpgrade;  // the chosen tile

  engine::Ref<engine::Text> nameTxt;
  engine::Ref<ItemPicture> pictureNow_;
  engine::Ref<ItemPicture> pictureNext_;
  std::vector<engine::Ref<engine::Node>> belowTop_;
  std::vector<engine::Ref<engine::Node>> atTop_;
  // By UpgradeInfo, and last a kitchen's portions, which its tables keep in the place of a dish's value.
  std::vector<engine::Ref<engine::Node>> stats_;
  std::vector<engine::Ref<engine::Text>> txt1_1;
  std::vector<engine::Ref<engine::Text>> txt1_2;

  engine::Ref<engine::Text> price;
  engine::Ref<engine::Node> orObj;  // holds the next two
  engine::Ref<engine::Text> txtgoldthieu;
  engine::Ref<engine::Text> txtspoonthieu;
  engine::Ref<engine::Node> buttonFind;
  engine::Color enoughColor_;
  engine::Color shortColor_;

  engine::Ref<engine::Node> popUpConfirm;
  engine::Ref<engine::Text> pc1;
  engine::Ref<engine::Text> pc2;
  engine::Ref<engine::Text> pc3;
};

}  // namespace zaffrin
