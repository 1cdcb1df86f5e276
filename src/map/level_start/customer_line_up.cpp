/*
 * Fits the saved choice of customers to the number of places and draws the result. Fill has
 * SettleLineUp correct the saved flags, then paints each slot from the ids it returns.
 * UnlockNewSlot raises the saved number of places after an ad and fills again, so an owned
 * customer takes the new place at once, if one is left.
 */
#include "map/level_start/customer_line_up.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "services/ads/ads_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

/// Where the avatars' frames begin in `BaseDataAll::KhungAva`.
constexpr int kFirstAvatarFrame = 4;

/// Those already chosen come first.
std::vector<int> SettleLineUp() {
  ListCustomerData& saved = User().dataCustomer;
  const int customers = static_cast<int>(Tables().listBaseCustomer.size());
  std::vector<int> lineUp;
  // With three places, customers 0 to 4 unlocked and only 3 and 4 chosen, the two passes give 3,
  // 4, 0.
  for (const bool chosen : {true, false}) {
    for (int id = 0; id < customers && std::ssize(lineUp) < saved.maxCustomer; ++id) {
      // The saved list is read by the table's ids, so it must be at least as long as the table.
      const CustomerData& customer = saved.listCustomerDatas[id];
      if (customer.unlocked && customer.selected == chosen) lineUp.push_back(id);
    }
  }
  // Anyone left out loses the flag here, so the saved choice matches what is shown.
  for (int id = 0; id < customers; ++id) saved.listCustomerDatas[id].selected = std::ranges::count(lineUp, id) > 0;
  return lineUp;
}

}  // namespace

ENGINE_DESCRIBE(CustomerLineUp) {
  FIELD(slots_);
  FIELD(avaCustomer);
  FIELD(KhungCustomer);
  FIELD(btnUnlockNewCustomer);
}

void CustomerLineUp::Show(bool lastSlot, int places) {
  slots_.back()->SetActive(lastSlot);
  btnUnlockNewCustomer->SetActive(User().dataCustomer.maxCustomer < places);
  Fill();
}

void CustomerLineUp::Fill() {
  const std::vector<int> lineUp = SettleLineUp();
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool taken = slot < std::ssize(lineUp);
    avaCustomer[slot]->SetActive(taken);
    if (taken) avaCustomer[slot]->SetSprite(Tables().listBaseCustomer[lineUp[slot]].avaShop);
    // An empty slot takes offset 0, the first of the avatars' frames.
    KhungCustomer[slot]->SetSprite(
        Tables().KhungAva[kFirstAvatarFrame + (taken ? User().TypeKhungAva(lineUp[slot]) : 0)]);
  }
}

void CustomerLineUp::UnlockNewSlot() {
  if (User().dataCustomer.maxCustomer >= RemoteConfigController::instance->count_max_customer) return;
  AdsControl::instance->WatchAd("ad_unlock_slot_customer", Guard([this] {
                                  ++User().dataCustomer.maxCustomer;
                                  // The button stays hidden until Show compares the count with the
                                  // places again.
                                  btnUnlockNewCustomer->SetActive(false);
                                  Fill();
                                }));
}

}  // namespace zaffrin
