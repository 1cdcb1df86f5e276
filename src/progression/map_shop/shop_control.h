#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

class ItemShopBoosts;
class ItemdetailNotBuy;

/// The map's shop: packs, boosters, gems and coins, each on its own page. On a double-gem day, until a doubled pack
/// is bought, its gem packs show and pay twice their gems.
class ShopControl : public engine::Component {
  ENGINE_COMPONENT(ShopControl);

  /// The open map's, hidden or not.
  static inline engine::Ref<ShopControl> instance;

  enum Page { kPacks, kBoosters, kGems, kCoins };

  void OpenShop(int index);
  void CloseShop();
  /// Redraws the gem page after a gem pack.
  void BuyGemx2Success();
  /// Coins for gems, or for a rewarded ad on the last row.
  void BuyGold(int id);
  void BuyRemoveAds();
  /// A pack of the offer table. A bundle closes the shop; a gem pack leaves it open.
  void BuyPack(std::string id);
  /// Opens the booster page with one row's next three free.
  void OpenShopTutorial();
  void OpenFreeGem();
  void OpenInfoItem(int index);

  /// A booster row, in the shop's order.
  ItemShopBoosts& Row(int index) const;
  int Rows() const { return static_cast<int>(itemShopBoosts.size()); }
  /// The key of a row's description.
  const std::string& Detail(int index) const { return detailItem.at(index); }

  void PlayBuySound() const { engine::PlaySound(buySound); }

  int index_Gem = 1;  ///< What the gem packs are multiplied by.

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void ShowGemPage();

  std::vector<engine::Ref<engine::Node>> toggle;
  std::vector<engine::Ref<engine::Node>> objShop;
  engine::Ref<engine::ScrollView> itemBootsScroll;
  std::vector<engine::Ref<ItemShopBoosts>> itemShopBoosts;
  std::vector<std::string> detailItem;
  engine::Ref<ItemdetailNotBuy> itemdetailNotBuy;
  std::vector<int> price_coin;
  std::vector<int> get_coin;
  std::vector<engine::Ref<engine::Text>> coinAmounts;
  std::vector<engine::Ref<engine::Text>> coinPrices;
  std::vector<std::string> gemPacks;  ///< Offers, each beside its text in `gemAmounts`.
  std::vector<engine::Ref<engine::Text>> gemAmounts;
  engine::Ref<engine::Node> Objx2;
  engine::Ref<engine::Node> ObjNormal;
  engine::Ref<engine::Node> btnRemoveAds;
  engine::SoundClip buySound;  ///< Gems have been spent on a row.
  double timeShop = 0;
};

}  // namespace zaffrin
