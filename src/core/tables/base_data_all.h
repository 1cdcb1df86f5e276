#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/world_tables.h"
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/per_run.h"

namespace zaffrin {

inline constexpr int kTopCustomerLevel = 5;

/// One kind of reward: a booster, another item, or a currency.
struct BaseBooster {
  int id = 0;  ///< Its reward kind.
  int id_Fly = 0;
  std::string _name;
  std::string title;    ///< The text key of its name.
  std::string _detail;  ///< The text key of what it does; empty for a currency.
  engine::Sprite _sprite;
  int level_unlock = 0;
  int price = 0;  ///< Gems for three, where it is sold.
};

/// One customer character.
struct BaseCustomer {
  int id = 0;
  std::string nameCustomer;   ///< A text key.
  int piece_unlock = 0;       ///< 0 for one that is owned from the start.
  std::string type_unlock;    ///< Where it comes from.
  std::string type_favorite;  ///< "hot" and "new" are listed first in the shop.
  std::string skin;           ///< The sheet of pictures that dresses the customer rig.
  engine::Sprite iconShop;
  engine::Sprite avaShop;
  std::string idtile;             ///< The text key of its description.
  std::vector<int> WaittingTime;  ///< Extra seconds of patience, by customer level.
  std::vector<int> MaxTip;        ///< Extra tip in percent, by customer level.
};

/// A world's coin.
struct BaseGold {
  /// The places in `sprImg_coin` that have a picture of their own. The others repeat the coin.
  enum Picture { kCoin = 0, kPile = 1, kReelSymbol = 14, kPriceDoubler = 17 };

  std::string nameGold;  ///< Its balance's key in the old per-key store.
  std::array<engine::Sprite, kPriceDoubler + 1> sprImg_coin;
};

/// The designer's tables, read from assets/tables and assets/restaurants at their first use, and the pool of
/// short-lived scene objects. Pointers into the tables hold for the whole run.
class BaseDataAll {
 public:
  static engine::PerRun<BaseDataAll> instance;

  BaseDataAll();

  /// By the name of its file; null if there is none.
  const ListBaseUpgrade* FindRestaurant(std::string_view id) const;
  /// A file of assets/levels by name, such as "World1". An unknown name gives a folder with no levels.
  const LevelFolder& Levels(std::string_view folder) const;

  /// Makes the selected world current, and with `CanShowSPL` ends the start screen's loading.
  static void DelayCreatDataUpgrade(bool CanShowSPL);
  /// Makes a world current: see `UserData::Init`.
  static void CreatDataUpgrade(int indexW);

  /// An active copy of the template `obj` below `trs`: the one that has waited longest in the pool, or else a new one.
  engine::Node& Pool(const engine::Node& obj, engine::Node& trs) { return Pool(obj, obj.name(), trs); }
  engine::Node& Pool(const engine::Node& obj, const std::string& poolName, engine::Node& trs);
  /// Hides a copy and keeps it for reuse. One that is already hidden is left alone, so none is pooled twice.
  void DePool(engine::Node& obj) { DePool(obj, obj.name()); }
  void DePool(engine::Node& obj, const std::string& poolName);

  /// Opens the game's fan page.
  static void LikeMe();

  std::vector<BaseBooster> baseBoosters;                            ///< By reward kind.
  std::map<std::string, BaseBooster, std::less<>> ListBaseBooster;  ///< By item name.
  std::vector<BaseCustomer> listBaseCustomer;
  std::vector<DataBaseWorldMap> listBaseDataWorldMap;
  std::vector<BaseGold> baseGold;         ///< By world.
  std::vector<std::string> NameCity;      ///< Text keys, by world.
  std::vector<int> priceUpgardeCustomer;  ///< Gems to rise from a customer level.
  std::vector<int> pieceToUpgrade;        ///< Pieces to rise from a customer level.
  std::vector<engine::Sprite> KhungAva;   ///< By frame kind: the shop's frames, then from 4 on the avatar's.

  // Where the upgrade scene was opened from, for its analytics.
  std::string screenUpgradeID;
  std::string levelClick;
  std::string recommendlevelUpgrade;

 private:
  void ReadBoosters();
  void ReadCustomers();
  void ReadWorlds();
  void ReadRestaurants();

  std::vector<ListBaseUpgrade> event_restaurants_;
  std::vector<LevelFolder> event_levels_;
  std::map<std::string, std::deque<engine::Ref<engine::Node>>> listPool;
};

/// The tables, for reading.
inline const BaseDataAll& Tables() { return *BaseDataAll::instance; }

}  // namespace zaffrin
