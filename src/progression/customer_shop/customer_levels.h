#pragma once

#include "core/save/records/customers.h"
#include "core/tables/base_data_all.h"

#include <string_view>

namespace zaffrin {

/// A customer of the player's save, by id.
CustomerData& SavedCustomer(int id);
/// A customer of the tables, by id.
const BaseCustomer& KindOfCustomer(int id);

/// The entry of a table by customer level, the last for a level beyond it.
int AtCustomerLevel(const std::vector<int>& table, int level);

/// The pieces that a customer's next level takes: its own price while it is not owned, then the table's for its level.
int PiecesForNextLevel(int id);
/// The gems that a customer's next level takes; none for the first.
int GemsForNextLevel(int id);
/// How full its piece bar is, from 0 to 1.
float PieceFill(int id);

/// Takes gems for the shop, as `SpendGems` does. A player who is short is sent to the gem top-up, or to the free-gem
/// ladder when the tuning says so; nothing is taken then.
[[nodiscard]] bool SpendShopGems(int price, std::string_view placement);

}  // namespace zaffrin
