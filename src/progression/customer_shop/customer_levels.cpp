/*
 * Looks up saved customers and their kinds, and works out what the next level costs. Level 0 means
 * not owned: it takes the customer's own piece price and no gems, and later levels read the shared
 * tables.
 */
#include "progression/customer_shop/customer_levels.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "progression/map_shop/free_gem.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
// For a table of 10, 20, 30, level 1 gives 20 and level 5 gives 30; an empty table gives 0.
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
  // A price of 0 counts as full, which also keeps it out of the division.
  return held < needed ? static_cast<float>(held) / static_cast<float>(needed) : 1.f;
}

bool SpendShopGems(int price, std::string_view placement) {
  if (Player().Gem < price && RemoteConfigController::instance->user_love_reward_ads_gem != "false") {
    FreeGem::OpenPopUpShowGem();
    return false;
  }
  return SpendGems(price, placement, {});
}

}  // namespace zaffrin
