/*
 * Fills reward cells and the labels of an offer popup. OfferView looks its offer up once, on
 * creation, and passes the rewards to ShowRewardCells, which other popups share.
 */
#include "map/offers/offer_view.h"

#include "core/rewards/item_box.h"
#include "map/offers/offer_table.h"

namespace zaffrin {

void ShowRewardCells(const Rewards& rewards, const engine::Node& cell, engine::Node& cells) {
  while (cells.ChildCount() < std::ssize(rewards)) cell.Copy(cells);
  // Cells are reused: when five exist and three rewards come, cells 3 and 4 are hidden.
  for (int i = 0; i < cells.ChildCount(); ++i) {
    cells.Child(i).SetActive(i < std::ssize(rewards));
    if (i < std::ssize(rewards)) cells.Child(i).Get<itemBox>()->Init(rewards[i]);
  }
}

ENGINE_DESCRIBE(OfferView) {
  FIELD(offer_);
  OPTIONAL(amount_);
  OPTIONAL(gemPrice_);
  OPTIONAL(cell_);
  OPTIONAL(cells_);
}

void OfferView::OnCreate() {
  const Offer& offer = FindOffer(offer_);
  // A copy, since the first reward may be taken out below and the table's row must stay whole.
  Rewards rewards = offer.rewards;
  if (amount_ && !rewards.empty()) {
    amount_->SetNumber(rewards.front().amount);
    rewards.erase(rewards.begin());
  }
  if (gemPrice_) gemPrice_->SetNumber(offer.gemPrice);
  if (cells_) ShowRewardCells(rewards, *cell_, *cells_);
}

}  // namespace zaffrin
