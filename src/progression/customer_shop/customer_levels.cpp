#include "progression/customer_shop/customer_levels.h"

#include <algorithm>

#include "core/save/user_data.h"

namespace zaffrin {
int AtCustomerLevel(const std::vector<int>& table, int level) {
  return table.empty() ? 0 : table[std::clamp<int>(level, 0, std::ssize(table) - 1)];
}

CustomerData& SavedCustomer(int id) { return User().dataCustomer.listCustomerDatas.at(id); }

const BaseCustomer& KindOfCustomer(int id) { return Tables().listBaseCustomer.at(id); }

int PiecesForNextLevel(int id) {
  const int level = SavedCustomer(id).level;
  return level == 0 ? KindOfCustomer(id).piece_unlock : AtCustomerLevel(Tables().pieceToUpgrade, level);
}

int GemsForNextLevel(int id) {
  const int level = SavedCustomer(id).level;
  return level == 0 ? 0 : AtCustomerLevel(Tables().priceUpgardeCustomer, level);
}

float PieceFill(int id) {
  const int needed = PiecesForNextLevel(id);
  const int held = SavedCustomer(id).process;
  return held < needed ? static_cast<float>(held) / static_cast<float>(needed) : 1.f;
}

}  // namespace zaffrin
