#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The factory's popup: its level, the stock against the store's limit, the collect and the upgrade. It also keeps
/// the hub's cupcake button and counter, which the building writes into.
class CupcakeUpgrade : public engine::Component {
  ENGINE_COMPONENT(CupcakeUpgrade);

  /// The open map's, hidden or not.
  static inline engine::Ref<CupcakeUpgrade> instance;

  void OpenPopUp();
  /// Free when the wait is over, else for gems.
  void Collect();
  void BuyUpgrade();
  void OnOffAutoCupcake();
  void ClosePopUp();
  /// The hub's cupcake button.
  void ClickButton();

  void ChangeTextUpgrade();
  void ChangeBtnCollect();
  /// Writes the stock into the popup and the hub's counter.
  void ShowStock();
  /// What the hub's button and the popup say of the wait: the time left, or that a collect is free.
  void ShowWait(const std::string& left);
  void ShowCollectable();
  /// While the factory is locked the hub shows no stock.
  void ShowLocked(bool locked);

  /// Adds cupcakes up to the store's limit; free once the wait is over, for gems before.
  void FillToLimit();

 private:
  void OnBound() override { instance = this; }
  void TakeCollect(bool paid);
  void Add(int cupcakes);
  void LogCollect();

  engine::Ref<engine::Text> txttimeColect;
  engine::Ref<engine::Text> txtIndexCupcake;
  std::vector<engine::Ref<engine::Node>> listlevel;
  engine::Ref<engine::Node> objMaxUpgrade;
  engine::Ref<engine::Node> objNoMaxUpgrade;
  engine::Ref<engine::Node> btnCollectGem;
  engine::Ref<engine::Node> btnCollect;
  engine::Ref<engine::Text> txtClaimAmout;
  engine::Ref<engine::Text> txtclaimAmountNext;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtStorageLimit;
  engine::Ref<engine::Text> txtStoreLimitNext;
  engine::Ref<engine::Text> txtlevel;
  engine::Ref<engine::Text> txtIndexCollect;
  engine::Ref<engine::Node> tickAutoCupcake;
  // The hub's.
  engine::Ref<engine::Text> txtTimeBtnCupcake;
  engine::Ref<engine::Text> txtCountCupcake;
  engine::Ref<engine::Node> imgCupcakeIcon;
  engine::SoundClip collectSound;

  int claimAmount = 0;
  int claimAmountNext = 0;
  int storageLimit = 0;
  int storageLimitNext = 0;
  int lvcupcake = 0;
  int price = 0;
};

}  // namespace zaffrin
