/*
 * Turns three ways of paying into one call to the reward box, with a bigger yield for a bigger
 * price: 1 box of 2 pieces for an ad, 3 of 3 for 30 gems, 5 of 4 for a purchase.
 */
#include "progression/customer_shop/piece_top_up.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/open_box.h"
#include "core/shell/notices.h"
#include "progression/customer_shop/customer_levels.h"
#include "services/ads/ads_control.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

constexpr int kPieceBoxLook = 4;
constexpr char kPieceBox[] = "open_piece";
constexpr int kGemPrice = 30;

/// `cells` boxes of `pieces` each, for customers that the reward box draws.
void OpenPieces(int cells, int pieces) {
  OpenBox::instance->InitObject(kPieceBoxLook, Rewards(cells, Reward{StringData::ItemPiece, pieces}), kPieceBox);
}

}  // namespace

ENGINE_DESCRIBE(GetMorePiece) {
  HANDLER(Open1Box);
  HANDLER(Open3Box);
  HANDLER(Open5Box);
}

void GetMorePiece::Open1Box() {
  AudioController::instance->ClickButton();
  PopupStack::instance->Close(node());
  AdsControl::instance->WatchAd("ad_piece", Guard([] { OpenPieces(1, 2); }),
                                Guard([] { NoAdsControl::instance->Init(); }));
}

// The popup closes before the gems are asked for, so it goes away even when SpendShopGems refuses;
// the boxes open only if the gems were spent.
void GetMorePiece::Open3Box() {
  AudioController::instance->ClickButton();
  PopupStack::instance->Close(node());
  if (SpendShopGems(kGemPrice, kPieceBox)) OpenPieces(3, 3);
}

// Unlike the other two, this closes the popup inside the purchase callback, so it stays up until
// then.
void GetMorePiece::Open5Box() {
  AudioController::instance->ClickButton();
  Purchase("piece_pack", Guard([this] {
             PopupStack::instance->Close(node());
             OpenPieces(5, 4);
           }));
}

}  // namespace zaffrin
