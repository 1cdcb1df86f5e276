#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// Something that a map sells: one row of assets/tables/offers.xml.
struct Offer {
  ENGINE_RECORD(Offer);

  std::string id;  ///< Also the store's name for it.
  Rewards rewards;
  int gemPrice = 0;           ///< With 0 it is sold for money.
  int icons = 0;              ///< How many fly for its gems or coins.
  int itemIcons = 1;          ///< How many fly for each other reward.
  bool noAds = false;         ///< It ends the interstitials for good.
  bool doubles = false;       ///< The double-gem day doubles it.
  std::string placement;      ///< What analytics are told of its gems or coins,
  std::string itemPlacement;  ///< and of its items.
  std::string gemPlacement;   ///< For gems, where that is not `placement`.
};

/// An id that the table lacks is a fault in the assets, and gives an empty offer.
const Offer& FindOffer(std::string_view id);

}  // namespace zaffrin
