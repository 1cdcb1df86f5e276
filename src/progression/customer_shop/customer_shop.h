#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace zaffrin {

class CharcterShop;
class InfoCustomer;
class ThanhShopCustomer;

/// The customer shop, a page of the map that covers it: a card for every customer, the line-up standing at a table
/// above them, and the offers that bring customers in. The line-up is the customers whose `selected` is set, at most
/// `maxCustomer` of them; each of its places holds a customer, or none.
class ShopCustomer : public engine::Component {
  ENGINE_COMPONENT(ShopCustomer);

  static inline engine::Ref<ShopCustomer> instance;
  static constexpr int kPlaces = 6;

  /// Puts a standing figure of the customer on a place of the line-up.
  void InitCustomer(int id, int index);
  void InitThanhShopChar();
  /// Leaves the details for the piece top-up.
  void OpenGetMorePiece();
  void OpenPiece();
  void InitNewCustomer(int index);
  /// The customer chosen last takes the place, and whoever stood there walks off.
  void ChangeCustomer(int index);
  void OpenPopupChange();
  /// Leaves the change undone.
  void ClosePopupChange();
  void UnlockSLotAds();
  void ClickBundle();
  void CloseBundle();
  void clickBuyBundle();
  void ClickUnlockAll();
  void CloseUnlockAll();
  void clickBuyUnlockAll();
  void ClosePopupUnlockEvent();
  void ClickpopupTut();
  void ClosepopupTut();
  void CloseInfo();
  void CloseShop();
  void InitTutShopCustomer();
  void InitTutChangeCustomer();

  bool IsOpen() const { return activeInScene(); }
  /// Null before the shop has been opened in this map.
  ThanhShopCustomer* Card(int id) const;
  void ShowOwnedCount();
  void ShowWhereFrom(int id);
  void ScrollToTop();
  /// The customer standing at each place, or kNoCustomer.
  const std::vector<int>& Places() const { return listSelected; }
  /// The world positions of a line-up place, and of the way out.
  engine::Vec2 PlaceAt(int index) const;
  engine::Vec2 WayOut() const;

  /// The customer whose select button was tapped last, until the change is made or undone.
  int indexChange = kNoCustomer;
  std::vector<engine::Ref<ThanhShopCustomer>> listThanhCustomer;
  engine::Ref<InfoCustomer> infoPopup;

 private:
  void OnBound() override { instance = this; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnQuit() override { UndoChange(); }
  void OnSceneLeave() override { UndoChange(); }

  /// Fits the places to the flags: whoever is still chosen keeps a place, newcomers take free ones, and those left
  /// over are taken off.
  void FillPlaces();
  void ClearPlace(int index);
  void UndoChange();
  void EndLesson();
  /// A grant of the two offers: the customers may join the line-up, and their pieces make them owned.
  void GiveCustomers(const Rewards& customers, std::string_view offer);

  engine::Ref<engine::Node> customer;  ///< The figure that is copied for each customer.
  std::vector<engine::Ref<engine::Node>> PosMove;
  engine::Ref<engine::Node> PosStart;
  engine::Ref<engine::Node> PosEnd;
  engine::Ref<engine::Node> Table;
  engine::Ref<engine::Node> content;
  engine::Ref<engine::ScrollView> scroll;
  engine::Ref<engine::Node> Chare;
  engine::Ref<engine::Node> popupChange;
  std::vector<engine::Ref<engine::Node>> btnAvaShop;
  std::vector<engine::Ref<engine::Image>> imgAvatar;
  std::vector<engine::Ref<engine::Image>> imgKhung;
  engine::Ref<engine::Image> imgNewcomer;
  engine::Ref<engine::Node> bundle;
  engine::Ref<engine::Node> btnbundle;
  engine::Ref<engine::Node> popup_unlockAll;
  engine::Ref<engine::Node> btnUnlockAll;
  engine::Ref<engine::Node> btnUnlockSlot;
  engine::Ref<engine::Node> popupTut;
  engine::Ref<engine::Node> popupUnlockEvent;
  engine::Ref<engine::Text> txtPopupDes;
  engine::Ref<engine::Text> txtPopupName;
  engine::Ref<engine::Image> imgPopupPortrait;
  engine::Ref<engine::Text> txtCustomer;
  engine::Ref<engine::Text> txtGem;
  engine::Ref<engine::Node> getMorePiece;
  std::vector<engine::Sprite> KhungAva;

  int countChar = 0;
  std::vector<engine::Ref<CharcterShop>> listCharShop;
  std::vector<int> listSelected;
  double timeInShop = 0;
  bool lessonRunning_ = false;
  int gemsShown_ = -1;
};

}  // namespace zaffrin
