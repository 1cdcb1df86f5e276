/*
 * Runs the customer shop: a row of figures standing in line-up places, and a list with a card for
 * every customer in the tables. The save's `selected` and `unlocked` flags say who belongs on the
 * line-up; FillPlaces brings `listSelected` and `listCharShop`, which share one index per place,
 * into step with them. A change starts on a card, which marks its customer and sets `indexChange`;
 * ChangeCustomer then swaps it into the chosen place, or UndoChange withdraws it. The ad for
 * another place and the two paid offers work on the same save and cards.
 */
#include "progression/customer_shop/customer_shop.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_table.h"
#include "progression/customer_shop/customer_card.h"
#include "progression/customer_shop/customer_info.h"
#include "progression/customer_shop/customer_levels.h"
#include "progression/customer_shop/shop_figure.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

using SHOP = MetricsControl::CUSTOMER_SHOP;
using OFFER = MetricsControl::OFFER;

/// Line-up places before the ad adds the last.
constexpr int kPlacesBeforeAd = 5;

ListCustomerData& Customers() { return User().dataCustomer; }

void Report(SHOP::ACTION_TYPE type, SHOP::ACTION_NAME action, std::string time = {}, std::string name = {}) {
  MetricsControl::instance->LogEventCustomerShop(type, action, std::move(time), std::move(name),
                                                 SHOP::TYPE_UNLOCK::NONE);
}

// Being selected is not enough: a customer also has to be unlocked to take a place.
bool OnLineUp(const CustomerData& customer) { return customer.selected && customer.unlocked; }

}  // namespace

ENGINE_DESCRIBE(ShopCustomer) {
  FIELD(customer);
  FIELD(PosMove);
  FIELD(PosStart);
  FIELD(PosEnd);
  FIELD(Table);
  FIELD(content);
  FIELD(scroll);
  FIELD(Chare);
  FIELD(popupChange);
  FIELD(btnAvaShop);
  FIELD(imgAvatar);
  FIELD(imgKhung);
  FIELD(imgNewcomer);
  FIELD(bundle);
  FIELD(btnbundle);
  FIELD(popup_unlockAll);
  FIELD(btnUnlockAll);
  FIELD(btnUnlockSlot);
  FIELD(popupTut);
  FIELD(popupUnlockEvent);
  FIELD(txtPopupDes);
  FIELD(txtPopupName);
  FIELD(imgPopupPortrait);
  FIELD(txtCustomer);
  FIELD(txtGem);
  FIELD(infoPopup);
  FIELD(getMorePiece);
  HANDLER(OpenPiece);
  HANDLER(ChangeCustomer);
  HANDLER(ClosePopupChange);
  HANDLER(UnlockSLotAds);
  HANDLER(ClickBundle);
  HANDLER(CloseBundle);
  HANDLER(clickBuyBundle);
  HANDLER(ClickUnlockAll);
  HANDLER(CloseUnlockAll);
  HANDLER(clickBuyUnlockAll);
  HANDLER(ClosePopupUnlockEvent);
  HANDLER(ClickpopupTut);
  HANDLER(ClosepopupTut);
  HANDLER(CloseInfo);
  HANDLER(CloseShop);
}

void ShopCustomer::OnCreate() {
  countChar = static_cast<int>(Tables().listBaseCustomer.size());
  Report(SHOP::ACTION_TYPE::_start, SHOP::ACTION_NAME::NONE);
  timeInShop = engine::GameTime();
  // Both lists get their full length here, before FillPlaces indexes them by place. The customer
  // count above is needed first too, as FillPlaces and the card list loop up to it.
  listSelected.assign(kPlaces, kNoCustomer);
  listCharShop.resize(kPlaces);
  FillPlaces();
  InitThanhShopChar();

  if (Customers().tutShopCustomer != 0) return;
  // Set before the checks below, so the lesson gets one chance: a player without the customer now
  // is not taught later.
  Customers().tutShopCustomer = 1;
  // The lesson puts customer 2 on the line-up, so there is nothing to teach where it stands there already.
  constexpr int kLessonCustomer = 2;
  if (SavedCustomer(kLessonCustomer).level == 0 || std::ranges::count(listSelected, kLessonCustomer) > 0) return;
  lessonRunning_ = true;
  CallAfter(
      0.5, [this] { InitTutShopCustomer(); }, "lesson");
  // Brings the lesson's card up to second in the list. The cards must have been made by now.
  listThanhCustomer[kLessonCustomer]->node().SetSiblingIndex(1);
}

void ShopCustomer::OnEnable() {
  for (const auto& figure : listCharShop) {
    if (figure) figure->Play("idle");
  }
  btnbundle->SetActive(!Customers().buyBundleCustomer);
  btnUnlockAll->SetActive(!Customers().buyAllCustomer);
  // The save may have changed while the shop was hidden, so the places, the cards and the count
  // are all drawn from it again.
  FillPlaces();
  for (const auto& card : listThanhCustomer) card->ChangeThanhShop();
  ShowOwnedCount();
}

// A pick still waiting for a place is already marked as selected in the save. Left so, the next
// FillPlaces would seat it or drop it without the player's choice.
void ShopCustomer::OnDisable() { UndoChange(); }

void ShopCustomer::OnUpdate() {
  // The text is rewritten only when the gems differ from those last shown.
  if (gemsShown_ == Player().Gem) return;
  gemsShown_ = Player().Gem;
  txtGem->SetNumber(gemsShown_);
}

// Works in two passes. The first empties places that lie beyond the limit or whose customer has
// left the line-up; the second seats customers who belong there but have no place. Clearing first
// lets a newcomer take a place freed in the same call.
void ShopCustomer::FillPlaces() {
  ListCustomerData& saved = Customers();
  btnUnlockSlot->SetActive(saved.maxCustomer == kPlacesBeforeAd);
  for (int place = 0; place < kPlaces; ++place) {
    const int id = listSelected[place];
    if (id == kNoCustomer) continue;
    if (place >= saved.maxCustomer || !OnLineUp(SavedCustomer(id))) ClearPlace(place);
  }
  for (int id = 0; id < countChar; ++id) {
    CustomerData& candidate = SavedCustomer(id);
    if (!OnLineUp(candidate) || std::ranges::count(listSelected, id) > 0) continue;
    const auto free = std::ranges::find(listSelected, kNoCustomer);
    const int place = static_cast<int>(free - listSelected.begin());
    // Nobody waits for a place: with a limit of 5 and places 0 to 4 taken, the first free index is
    // 5 or the list's end, so the customer is taken off the line-up in the save.
    if (place >= saved.maxCustomer) {
      candidate.selected = false;
      continue;
    }
    InitCustomer(id, place);
  }
}

// Empties both lists together, so that no place keeps an id without its figure. A place with no
// figure is fine.
void ShopCustomer::ClearPlace(int index) {
  if (listCharShop[index]) listCharShop[index]->node().Destroy();
  listCharShop[index] = nullptr;
  listSelected[index] = kNoCustomer;
}

// Puts the figure straight on its place, for a line-up that is being restored. InitNewCustomer is
// the one that lets it walk in.
void ShopCustomer::InitCustomer(int id, int index) {
  auto& figure = *customer->Copy(*Table).Get<CharcterShop>();
  figure.node().SetActive(true);
  figure.Dress(id);
  figure.Play("idle");
  figure.node().SetWorldPosition(PlaceAt(index));
  listCharShop[index] = &figure;
  listSelected[index] = id;
}

void ShopCustomer::InitThanhShopChar() {
  // Counts the owned cards so far, which is also the index where the next one goes. Owned
  // customers thus stand first in id order, with the hot and new ones right behind. If customer 0
  // is owned, 2 is hot and 3 is owned, 0 goes to index 0, 2 to index 1, and then 3 to index 1,
  // pushing 2 back.
  int owned = 0;
  for (int id = 0; id < countChar; ++id) {
    auto& card = *Chare->Copy(*content).Get<ThanhShopCustomer>();
    card.node().SetActive(true);
    card.node().SetName(fmt::format("card{}", id));
    card.id = id;
    card.ChangeThanhShop();
    const BaseCustomer& kind = KindOfCustomer(id);
    if (SavedCustomer(id).level > 0) {
      card.node().SetSiblingIndex(owned++);
    } else if (kind.type_favorite == "hot" || kind.type_favorite == "new") {
      card.node().SetSiblingIndex(owned);
    }
    // Cards are added in id order whatever their order on screen, so the index in this list is the
    // id. Card relies on that.
    listThanhCustomer.push_back(&card);
  }
  ShowOwnedCount();
}

void ShopCustomer::ShowOwnedCount() {
  // Records in the save beyond the customers of the tables are not counted, so the first number
  // cannot pass the second.
  const auto owned = std::ranges::count_if(Customers().listCustomerDatas | std::views::take(countChar),
                                           [](const CustomerData& saved) { return saved.level > 0; });
  txtCustomer->SetText(fmt::format("{} / {}", owned, countChar));
}

// Gives null for an id without a card.
ThanhShopCustomer* ShopCustomer::Card(int id) const {
  return id >= 0 && id < std::ssize(listThanhCustomer) ? listThanhCustomer[id].get() : nullptr;
}

void ShopCustomer::ScrollToTop() { scroll->SetNormalized(0); }

engine::Vec2 ShopCustomer::PlaceAt(int index) const { return PosMove.at(index)->WorldPosition(); }

engine::Vec2 ShopCustomer::WayOut() const { return PosEnd->WorldPosition(); }

void ShopCustomer::OpenGetMorePiece() {
  // The details popup calls this when pieces are short, and is closed first so that the two do not
  // stack up.
  PopupStack::instance->CloseTop();
  OpenPiece();
}

void ShopCustomer::OpenPiece() { PopupStack::instance->Open(*getMorePiece); }

void ShopCustomer::CloseInfo() { PopupStack::instance->Close(infoPopup->node()); }

// Changing the line-up.

void ShopCustomer::OpenPopupChange() {
  // Draws the newcomer and the present line-up, so the player can choose whose place it takes.
  // Places beyond the player's limit are hidden, and an empty one shows the first frame and no
  // portrait.
  popupChange->SetActive(true);
  AudioController::instance->ClickPopup();
  if (indexChange != kNoCustomer) imgNewcomer->SetSprite(KindOfCustomer(indexChange).avaShop);
  for (int place = 0; place < kPlaces; ++place) {
    btnAvaShop[place]->SetActive(place < Customers().maxCustomer);
    const int id = listSelected[place];
    imgAvatar[place]->node().SetActive(id != kNoCustomer);
    if (id != kNoCustomer) imgAvatar[place]->SetSprite(KindOfCustomer(id).avaShop);
    imgKhung[place]->SetSprite(Tables().KhungAva.at(id == kNoCustomer ? 0 : User().TypeKhungAva(id)));
  }
}

// Puts the waiting newcomer into the chosen place. Whoever stood there is sent off and deselected
// in the save; an empty place just takes the newcomer. Without a waiting newcomer nothing happens.
void ShopCustomer::ChangeCustomer(int index) {
  AudioController::instance->ClickButton();
  if (indexChange == kNoCustomer) return;
  // Read before InitNewCustomer overwrites the place, as the report at the end still needs it.
  const int leaving = listSelected.at(index);
  if (leaving != kNoCustomer) {
    if (const engine::Ref<CharcterShop> figure = listCharShop[index]) figure->OutEndTime();
    if (ThanhShopCustomer* card = Card(leaving)) card->ClickSelected();
  }
  // The place lets go of the leaving figure, which sees to its own way out while the new one walks
  // in.
  listCharShop[index] = nullptr;
  InitNewCustomer(index);
  popupChange->SetActive(false);
  Report(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_selected, {},
         KindOfCustomer(listSelected[index]).nameCustomer);
  if (leaving != kNoCustomer) {
    Report(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_unselected, {}, KindOfCustomer(leaving).nameCustomer);
  }
  // Cleared last, since InitNewCustomer reads it. The popup is closed by now, so a later
  // UndoChange leaves the new line-up alone.
  indexChange = kNoCustomer;
}

void ShopCustomer::InitNewCustomer(int index) {
  auto& figure = *customer->Copy(*Table).Get<CharcterShop>();
  figure.node().SetActive(true);
  figure.Dress(indexChange);
  SavedCustomer(indexChange).selected = true;
  listSelected[index] = indexChange;
  // Starts at the entrance and walks to the place, though the lists count it as seated from now
  // on.
  figure.node().SetWorldPosition(PosStart->WorldPosition());
  figure.MovetoPos(index);
  listCharShop[index] = &figure;
}

void ShopCustomer::ClosePopupChange() {
  AudioController::instance->BackButton();
  UndoChange();
}

// Withdraws a pick that got no place: its card and its `selected` mark go back. The open popup is
// the sign that a pick is waiting, so a second call, as when CloseShop is followed by OnDisable,
// does nothing.
void ShopCustomer::UndoChange() {
  if (!popupChange || !popupChange->activeSelf()) return;
  popupChange->SetActive(false);
  if (ThanhShopCustomer* card = Card(indexChange)) card->ClickSelected();
  indexChange = kNoCustomer;
}

void ShopCustomer::UnlockSLotAds() {
  AudioController::instance->ClickButton();
  AdsControl::instance->WatchAd("ad_unlock_slot_customer", Guard([this] {
                                  btnUnlockSlot->SetActive(false);
                                  ListCustomerData& saved = Customers();
                                  // Raised before the search, so that the new place counts: with
                                  // places 0 to 4 taken and the limit going from 5 to 6, the free
                                  // place 5 now passes.
                                  saved.maxCustomer += 1;
                                  const auto free = std::ranges::find(listSelected, kNoCustomer);
                                  const int place = static_cast<int>(free - listSelected.begin());
                                  if (place >= saved.maxCustomer) return;
                                  for (int id = 0; id < countChar; ++id) {
                                    CustomerData& candidate = SavedCustomer(id);
                                    // Seats the first customer, by id, who is unlocked but not on
                                    // the line-up, and stops there. If there is none, the place
                                    // stays empty for the player to fill.
                                    if (!candidate.unlocked || candidate.selected) continue;
                                    InitCustomer(id, place);
                                    candidate.selected = true;
                                    Card(id)->BuyBundle();
                                    return;
                                  }
                                }));
}

// The two offers.

void ShopCustomer::ClickBundle() {
  PopupStack::instance->Open(*bundle);
  Report(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_show_pack);
}

void ShopCustomer::CloseBundle() { PopupStack::instance->Close(*bundle); }

void ShopCustomer::clickBuyBundle() {
  AudioController::instance->ClickButton();
  // The click only asks for the purchase. The customers and the flag that hides the button for
  // good are given in the callback.
  Purchase("bundle_customer", Guard([this] {
             PopupStack::instance->Close(*bundle);
             btnbundle->SetActive(false);
             GiveCustomers(FindOffer("bundle_customer").rewards, "bundle_customer");
             Customers().buyBundleCustomer = true;
             MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_buy, "bundle_customer", OFFER::TYPE::_sale,
                                                     OFFER::IS_AUTO::_no);
           }));
}

void ShopCustomer::ClickUnlockAll() {
  PopupStack::instance->Open(*popup_unlockAll);
  Report(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_show_pack);
}

void ShopCustomer::CloseUnlockAll() { PopupStack::instance->Close(*popup_unlockAll); }

void ShopCustomer::clickBuyUnlockAll() {
  AudioController::instance->ClickButton();
  Purchase("all_customer", Guard([this] {
             PopupStack::instance->Close(*popup_unlockAll);
             btnbundle->SetActive(false);
             btnUnlockAll->SetActive(false);
             Rewards everyone;
             // One reward for each customer, those already owned included.
             for (int id = 0; id < countChar; ++id) everyone.push_back({kRewardCharacter, 1, id});
             GiveCustomers(everyone, "all_customer");
             Customers().buyAllCustomer = true;
             // The full set covers the bundle too; without this flag OnEnable would bring the
             // bundle's button back.
             Customers().buyBundleCustomer = true;
             MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_buy, "all_customer", OFFER::TYPE::_sale,
                                                     OFFER::IS_AUTO::_no);
           }));
}

// Gives each customer's reward and shows its card as ready to select. One already selected keeps
// its look, and nobody is put on the line-up here. Each id must have a card.
void ShopCustomer::GiveCustomers(const Rewards& customers, std::string_view offer) {
  for (const Reward& given : customers) {
    if (!SavedCustomer(given.customer).selected) Card(given.customer)->BuyUnlockAll();
    Credit(given, offer);
  }
}

// The notices.

void ShopCustomer::ShowWhereFrom(int id) {
  const BaseCustomer& kind = KindOfCustomer(id);
  txtPopupName->SetKey(kind.nameCustomer);
  // The text key is built from the unlock type, so each type for which the card shows its event
  // button needs a "shop_from_" text of its own.
  txtPopupDes->SetKey("shop_from_" + kind.type_unlock);
  imgPopupPortrait->SetSprite(kind.iconShop);
  popupUnlockEvent->SetActive(true);
}

void ShopCustomer::ClosePopupUnlockEvent() {
  AudioController::instance->BackButton();
  popupUnlockEvent->SetActive(false);
}

void ShopCustomer::ClickpopupTut() {
  AudioController::instance->ClickPopup();
  popupTut->SetActive(true);
}

void ShopCustomer::ClosepopupTut() {
  AudioController::instance->BackButton();
  popupTut->SetActive(false);
}

void ShopCustomer::CloseShop() {
  AudioController::instance->BackButton();
  // The lesson and any waiting pick are ended while the shop is still active, before the hub's own
  // controls come back.
  EndLesson();
  UndoChange();
  Hub().SafeArea->SetActive(true);
  Report(SHOP::ACTION_TYPE::_end, SHOP::ACTION_NAME::NONE, fmt::format("{}", engine::GameTime() - timeInShop));
  SetActive(false);
}

}  // namespace zaffrin
