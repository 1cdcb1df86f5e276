#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/records/saved_fields.h"
#include "core/save/records/tutorial.h"
#include "core/save/records/worlds.h"

namespace zaffrin {

inline constexpr int kMaxHearts = 5;

/// Welcome gifts and first-time hints, added to the save in data version 1.46.
struct NewData1_46 {
  int welcome = 0;         ///< The last world whose welcome gift was handled.
  int buyWelcomeSale = 0;  ///< The last world whose welcome sale was bought.
  bool shareFB = false;
  int tutfirstcombo = 0;
  int tutfirstnotclickfail = 0;

  SAVED_FIELDS(welcome, buyWelcomeSale, shareFB, tutfirstcombo, tutfirstnotclickfail)
};

/// A new player's first three days.
struct CheckNewUser {
  bool isNewUser = true;
  std::string timeEnd3Days;

  SAVED_FIELDS(isNewUser, timeEnd3Days)
};

/// The hearts that are spent on event maps.
struct StaminaEvent {
  int stamina = kMaxHearts;
  std::string time_unheart;  ///< When the next one comes back.

  SAVED_FIELDS(stamina, time_unheart)
};

/// Retention milestones: when each falls due, and whether it has been logged.
struct CheckDayUserLogin {
  bool User3D = false;
  bool User7D = false;
  bool User14D = false;
  bool User30D = false;
  std::string timeFirstPlayGame;
  std::string time3DayLogin;
  std::string time7DayLogin;
  std::string time14DayLogin;
  std::string time30DayLogin;

  SAVED_FIELDS(User3D, User7D, User14D, User30D, timeFirstPlayGame, time3DayLogin, time7DayLogin, time14DayLogin,
               time30DayLogin)
};

/// The cupcake factory's figures by factory level. A save keeps the figures that it was made with.
struct NewCupcake {
  std::array<int, 5> list_claim_amount = {5, 7, 10, 12, 20};
  std::array<int, 5> list_price = {70, 140, 350, 700, 1400};
  std::array<int, 5> list_store_limit = {20, 25, 30, 35, 40};
  bool isAutoCupcake = true;

  SAVED_FIELDS(list_claim_amount, list_price, list_store_limit, isAutoCupcake)
};

/// The picture that stands for the player.
struct Avatar {
  int icon = 0;
  int board = 0;  ///< 1 for the battle-pass frame.
  std::string name;
  std::string type;  ///< Empty for a customer's picture, else `AvatarFB` or `AvatarNewYear`.

  SAVED_FIELDS(icon, board, name, type)
};

/// The record "UserData1": the player's balances, timers and progress. Times are time strings, empty for none.
struct PublicData {
  std::string userID;  ///< With this or `idApple` set, the save is also kept on the server.
  std::string idDevice;
  int levelMax = 0;  ///< Levels reached over all worlds.
  int star = 0;
  std::string idApple;
  std::string playerName;
  bool muteSound = false;
  bool muteMusic = false;
  int currentLanguage = 0;
  bool rateInGame = false;
  bool likeFanPage = false;
  bool feedbackFB = false;
  bool loginFB = false;
  std::vector<int> Item;  ///< By item slot.
  std::vector<int> Coin;  ///< By world.
  int Gem = 0;
  int GemEarn = 0;       ///< Gems ever gained.
  int countAdsGem = 0;   ///< Steps taken on the free-gem ladder.
  int countAdsSpin = 0;  ///< Ticket ads watched today.
  int countAdsGemWatched = 0;
  int countAdsForce = 0;   ///< Interstitials ever shown.
  int countAdsx2Coin = 0;  ///< Double-coin ads left today.
  std::string timeAdsx2Coin;
  std::string timeAdsItem;       ///< When the map next offers a free item.
  int countAdsItemGamePlay = 0;  ///< Rescue ads left today.
  std::string timeAdsGem;
  int levelcupcake = 0;
  std::string timecupcake;       ///< The next free collect.
  std::string timeunlimitheart;  ///< The end of unlimited hearts.
  std::string timeunheart;       ///< When the next heart comes back. Empty means that hearts are full.
  int heart = 0;
  int spin_no_reset = 0;
  int spin = 0;  ///< Spins since the slot machine's top reward.
  bool buy_ticket_pack = false;
  bool get_customer_spin = false;
  std::string timedailybonus;
  int getcustomer = 0;  ///< The state of the daily bonus's customer reward.
  int day = 0;          ///< Of the daily bonus, 0 to 6.
  int selectworld = 0;
  int indexavatar = 0;
  int removeads = 0;
  int used_iap = 0;
  int buy_startpack = 0;
  int showBigSale = 0;
  Tutorial tutorial;
  std::vector<int> firstcollect;               ///< 1 for each booster gift taken from the first map.
  std::vector<DataLevelSaveString> datalevel;  ///< This and the next three: one for each world entered.
  std::vector<StructListLevelExtra> dataExtra;
  std::vector<ListDataUpgradeString> dataUpgrade;
  std::vector<ListDataOpenString> dataOpen;
  NewData1_46 newData1_46;
  CheckNewUser checkNewUser;
  StaminaEvent staminaEvent;
  CheckDayUserLogin checkDayUserLogin;
  NewCupcake newCupcake;
  std::string timeLogin;  ///< The next daily reset.
  Avatar newAvatar;

  SAVED_FIELDS(userID, idDevice, levelMax, star, idApple, playerName, muteSound, muteMusic, currentLanguage, rateInGame,
               likeFanPage, feedbackFB, loginFB, Item, Coin, Gem, GemEarn, countAdsGem, countAdsSpin,
               countAdsGemWatched, countAdsForce, countAdsx2Coin, timeAdsx2Coin, timeAdsItem, countAdsItemGamePlay,
               timeAdsGem, levelcupcake, timecupcake, timeunlimitheart, timeunheart, heart, spin_no_reset, spin,
               buy_ticket_pack, get_customer_spin, timedailybonus, getcustomer, day, selectworld, indexavatar,
               removeads, used_iap, buy_startpack, showBigSale, tutorial, firstcollect, datalevel, dataExtra,
               dataUpgrade, dataOpen, newData1_46, checkNewUser, staminaEvent, checkDayUserLogin, newCupcake, timeLogin,
               newAvatar)
};

}  // namespace zaffrin
