#pragma once

#include <string>
#include <vector>

#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// What the player has of one customer.
struct CustomerData {
  int id = 0;
  bool unlocked = false;
  int process = 0;        ///< Pieces collected towards the next level.
  bool selected = false;  ///< In the line-up that walks into levels.
  int level = 0;          ///< 0 while not owned, then 1 to 5.

  SAVED_FIELDS(id, unlocked, process, selected, level)
};

/// The record "UserData": the player's customers, indexed by customer id.
struct ListCustomerData {
  std::vector<CustomerData> listCustomerDatas;
  int maxCustomer = 5;  ///< Places in the line-up; one more can be bought.
  int tutShopCustomer = 0;
  bool buyBundleCustomer = false;
  bool buyAllCustomer = false;
  std::string VersionShop;  ///< Empty in a save from before customers had levels.

  SAVED_FIELDS(listCustomerDatas, maxCustomer, tutShopCustomer, buyBundleCustomer, buyAllCustomer, VersionShop)
};

}  // namespace zaffrin
