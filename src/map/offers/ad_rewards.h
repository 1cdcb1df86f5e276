#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// What a map gives for a rewarded ad: a random item every four hours, and a few gems in the shop at any time.
class AdRewards : public engine::Component {
  ENGINE_COMPONENT(AdRewards);

  /// What the item's button says: the time left to wait, or that it is ready.
  static std::string ItemCaption();

  /// The item's button. During the wait it shows or hides a hint instead.
  void OpenPopUpShowItem();
  void ShowAdsGemShop();

 private:
  void Watch(std::string placement, engine::Action reward);
  void GiveItem();

  engine::Ref<engine::Node> addSoon;
};

}  // namespace zaffrin
