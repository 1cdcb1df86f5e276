#pragma once

#include "engine/engine.h"

namespace zaffrin {

struct Offer;

/// The map's offer popups, and the till behind every buy button in them and in the map's shop.
class MapOffers : public engine::Component {
  ENGINE_COMPONENT(MapOffers);

  /// Sells a row of the offer table, and closes the popup that is on top. With too few gems for its price, the gem
  /// top-up takes that popup's place.
  void Buy(std::string id);
  /// Hands over an offer that has been paid for.
  void Deliver(const Offer& offer);

  void OpenStarterPack();
  void ShowBundle();
  void OpenPopupBeautiful();
  void OpenPopupRemoveAds();
  void OpenBigSale();
  /// The big sale never comes back, so its close button asks first.
  void CloseBigSale();
  /// The customer shop takes its place.
  void HideCustomerBundle() { beautibundle->SetActive(false); }
  void OkEndBigSale();

 private:
  /// Opens an offer in place of the next level's popup.
  void Present(engine::Node& popup);

  engine::Ref<engine::Node> startPackPbj;
  engine::Ref<engine::Node> bundlePack;
  engine::Ref<engine::Node> beautibundle;
  engine::Ref<engine::Node> objRemoveAds;
  engine::Ref<engine::Node> BigSale;
  engine::Ref<engine::Node> endBigSale;
};

}  // namespace zaffrin
