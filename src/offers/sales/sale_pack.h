#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// How a row of the offer table is presented as a sale: one row of assets/tables/sales.xml.
struct Sale {
  ENGINE_RECORD(Sale);

  std::string offer;
  std::string namePack;  ///< For the store and for analytics; the offer's id when it is not given.
  int month = 0;         ///< The month whose bundle it is,
  std::string state;     ///< and the name under which the save lists it as bought.
  std::string title;
  engine::Sprite emblem;
  engine::Sprite frame;
  engine::Sprite ribbon;
};

const Sale& FindSale(std::string_view offer);

/// The one popup of every sale, and the choice of the sale that this map offers: the month's bundle until that is
/// bought, then the monthly sale, then the weekend's. The choice holds until the next map.
class SalePack : public engine::Component {
  ENGINE_COMPONENT(SalePack);

  enum class BundleSaleState { None, Weekly, Monthly, Bundle };

  static inline engine::Ref<SalePack> instance;
  static bool Offers(BundleSaleState state) { return instance->bundleSaleState == state; }
  static const Sale& BundleOfTheMonth();
  /// Whether the sale that greets the player in a new world is still to be had.
  static bool NewWorldSaleIsOpen();

  void CheckPackSale();
  /// Opens the sale that was chosen, as the map's own idea. False when there is none.
  bool OpenByItself();
  void Open(const Sale& sale, bool isAuto);

  // The map's buttons.
  void OpenChosen() { OpenChosenAs(false); }
  void OpenPopupWelcomeSale();
  void BuySale();

 private:
  void OnBound() override { instance = this; }
  bool OpenChosenAs(bool isAuto);
  void GrantSale(const Sale& sale);

  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Image> frame_;
  engine::Ref<engine::Image> ribbon_;
  engine::Ref<engine::Image> emblem_;
  engine::Ref<engine::Node> guest_;
  engine::Ref<engine::Text> guestName_;
  engine::Ref<engine::Node> noAds_;
  engine::Ref<engine::Node> cell_;
  engine::Ref<engine::Node> cells_;
  engine::Ref<engine::Button> buy_;
  engine::Ref<engine::Text> price_;

  BundleSaleState bundleSaleState = BundleSaleState::None;
  const Sale* shown_ = nullptr;
  bool isAuto = false;
};

}  // namespace zaffrin
