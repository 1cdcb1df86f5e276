#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/records/saved_fields.h"
#include "core/save/time_strings.h"

namespace zaffrin {

/// The kitty bank: a jar that wins fill with gems, and that can be bought once it is full enough.
struct DataPiggyBank {
  int countGem = 0;
  int minGem = 50;
  int maxGem = 65;
  int indexPiggyBank = 1;  ///< The offer's tier, 1 to 5.
  int minRandom = 8;       ///< A win adds from this up to, but not including, `maxRandom`.
  int maxRandom = 11;
  bool isFull = false;
  bool endPiggyBank = false;
  int countNotBuy = 0;
  std::string timeStart;
  std::string timeEnd;
  std::string timeReturn;
  bool isShowPopup = false;

  SAVED_FIELDS(countGem, minGem, maxGem, indexPiggyBank, minRandom, maxRandom, isFull, endPiggyBank, countNotBuy,
               timeStart, timeEnd, timeReturn, isShowPopup)
};

/// The weekend sale.
struct DataWeekendSale {
  int countsale = 1;  ///< Which of its four contents is on offer.
  std::string timeStart;
  std::string timeEnd;

  SAVED_FIELDS(countsale, timeStart, timeEnd)
};

/// The monthly sale.
struct DataMonthSale {
  std::string timeStart;
  std::string timeEnd;

  SAVED_FIELDS(timeStart, timeEnd)
};

/// The welcome sales of old saves, since replaced by `NewData1_46`.
struct DataWelcomeSale {
  std::string timeWelcomeSaleRome;
  std::string timeWelcomeSaleTokyo;
  bool buyWelcomeSaleRome = false;
  bool buyWelcomeSaleTokyo = false;

  SAVED_FIELDS(timeWelcomeSaleRome, timeWelcomeSaleTokyo, buyWelcomeSaleRome, buyWelcomeSaleTokyo)
};

/// The player's part in the current tournament.
struct DataTournament {
  bool isShowPopup = false;
  std::string timeStart;
  std::string timeEnd;
  int count_item = 0;  ///< The score.
  int index_rank = 0;
  bool isGetRewardEnd = false;
  std::array<bool, 3> isGetReward{};

  SAVED_FIELDS(isShowPopup, timeStart, timeEnd, count_item, index_rank, isGetRewardEnd, isGetReward)
};

/// The battle pass, with the claim state of each level's two rewards.
struct DataBattlePass {
  int level = 0;
  int exp = 0;
  std::array<int, 31> isGetRewardFree{};
  std::array<int, 31> isGetRewardGolden{};
  bool isBuyBattlePass = false;

  SAVED_FIELDS(level, exp, isGetRewardFree, isGetRewardGolden, isBuyBattlePass)
};

/// The double-gem offer.
struct DataX2Gem {
  int monthBuyGem = 0;
  std::string startTime;
  std::string endTime;
  bool buyX2Gem = false;

  SAVED_FIELDS(monthBuyGem, startTime, endTime, buyX2Gem)
};

/// The seasonal bundles bought in one year.
struct DataPackSale {
  std::string timeEnd;
  std::vector<std::string> listBuyPack;
  int yearSale = YearOf(Now());

  SAVED_FIELDS(timeEnd, listBuyPack, yearSale)
};

}  // namespace zaffrin
