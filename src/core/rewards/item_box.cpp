/*
 * Fills a cell with one reward, switching between the item's picture and the customer's portrait
 * so that only one shows beside the amount.
 */
#include "core/rewards/item_box.h"

namespace zaffrin {

ENGINE_DESCRIBE(itemBox) {
  FIELD(objItem);
  FIELD(imgItem);
  FIELD(objCustomer);
  FIELD(iconCustomer);
  FIELD(txtCount);
}

void itemBox::Init(const Reward& reward) {
  objItem->SetActive(!reward.IsOfCustomer());
  objCustomer->SetActive(reward.IsOfCustomer());
  (reward.IsOfCustomer() ? iconCustomer : imgItem)->SetSprite(IconOf(reward));
  txtCount->SetText(AmountText(reward));
}

}  // namespace zaffrin
