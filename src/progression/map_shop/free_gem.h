#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The free-gem ladder: seven rewarded ads, each paying its step's gems. After the seventh it starts again.
class FreeGem : public engine::Component {
  ENGINE_COMPONENT(FreeGem);

  static inline engine::Ref<FreeGem> instance;
  static constexpr int kSteps = 7;

  /// Opens it unless the ladder is closed for the day. `automatic` when the hub chose to.
  static void OpenPopUpShowGem(bool automatic = false);
  /// Opens it whatever the ladder says, from the shop, and tells analytics nothing.
  static void OpenPopUpShowGemShop();
  /// The map's free-gem button.
  void ClickButton();

  /// Marks the steps before `maxfreegem` as taken and highlights the next.
  void swapbtn(int maxfreegem);
  void ShowAdsGem7();
  /// Shows the ladder finished and starts its wait.
  void End7ads();

  bool isAuto = false;

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { isAuto = false; }
  void Open(bool automatic);
  void ShowAllTaken();
  void TakeStep();
  engine::Routine RunEffect(int index);

  std::vector<int> gemGet7;
  std::vector<engine::Ref<engine::Node>> imgGet;
  std::vector<engine::Ref<engine::Node>> imgSelected;
  std::vector<engine::Ref<engine::Node>> effectGem;
  std::vector<engine::Ref<engine::Node>> posImgGem;
  std::vector<engine::Ref<engine::Text>> amounts;
  engine::Ref<engine::Node> btnFreeGem;
};

}  // namespace zaffrin
