#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// Mother's day: flowers collected and exchanged for gifts.
struct DataEventMotherDay {
  std::map<std::string, bool> exchange_motherday;
  int flower = 0;
  int count_ads = 0;
  int year = 2021;
  std::string timeEnd;

  SAVED_FIELDS(exchange_motherday, flower, count_ads, year, timeEnd)
};

/// One run of the food-truck event.
struct DataEventFoodTruck {
  int levelIndex = 0;
  int roundTruck = 0;               ///< The current truck's place in `listRoundTruck`.
  std::vector<int> listRoundTruck;  ///< This run's five trucks.
  bool isLose = false;
  bool buySale = false;
  bool showPopup = false;
  std::string timeStart;
  std::string timeEnd;

  SAVED_FIELDS(levelIndex, roundTruck, listRoundTruck, isLose, buySale, showPopup, timeStart, timeEnd)
};

/// One run of the food-court event.
struct DataEventFoodCourt {
  std::array<int, 3> levelIndex{};
  std::vector<int> listRoundFoodCourt;  ///< This run's three restaurants.
  int countFoodCourt = 0;               ///< Levels won.
  bool buySale = false;
  bool showPopup = false;
  bool showintro = false;
  bool getReward1 = false;
  bool getReward2 = false;
  std::string timeStart;
  std::string timeEnd;
  bool getReward3 = false;  ///< The last gift, at 15, is paid once.

  SAVED_FIELDS(levelIndex, listRoundFoodCourt, countFoodCourt, buySale, showPopup, showintro, getReward1, getReward2,
               timeStart, timeEnd, getReward3)
};

/// The playing event: a chain of missions, each a level to win. -1 is no mission.
struct DataEventPlaying {
  int level_mission = -1;
  int world_mission = -1;
  int index_mission = 0;
  bool reset_mission = false;
  bool show_popup = false;
  std::string timeStart;
  std::string timeEnd;

  SAVED_FIELDS(level_mission, world_mission, index_mission, reset_mission, show_popup, timeStart, timeEnd)
};

/// The love event.
struct DataEventLove {
  int level_index = 0;
  bool get_reward = false;
  bool show_popup = false;
  bool open_event = false;
  bool end_event = false;
  std::string timeStart;
  std::string timeEnd;

  SAVED_FIELDS(level_index, get_reward, show_popup, open_event, end_event, timeStart, timeEnd)
};

/// An event that no longer runs. Stored saves still carry it.
struct DataEvent420 {
  int year = 2021;
  std::string timeEnd;

  SAVED_FIELDS(year, timeEnd)
};

/// The halloween event.
struct DataHalloween {
  int level_index = 0;
  bool get_reward = false;
  bool show_popup = false;
  bool open_event = false;
  bool end_event = false;
  std::string timeEnd;

  SAVED_FIELDS(level_index, get_reward, show_popup, open_event, end_event, timeEnd)
};

/// The weekly jackpot spin.
struct DataEventGameSpin {
  int indexSpin = 0;
  int countWin = 0;
  int indexCountBuffWinJackPot = 0;
  int indexJackPot = -1;
  int countTimeNoJackPot = 0;
  int lastTimeIndexJackpot = -1;
  int nextTimeCanJackpot = 1000;
  std::vector<int> listJackPockCanopen;

  SAVED_FIELDS(indexSpin, countWin, indexCountBuffWinJackPot, indexJackPot, countTimeNoJackPot, lastTimeIndexJackpot,
               nextTimeCanJackpot, listJackPockCanopen)
};

/// The weekly sugar deluxe.
struct DataEventGameSugar {
  int indexCake = 0;
  int countWin = 0;
  bool isCollect = false;
  bool isShow = false;

  SAVED_FIELDS(indexCake, countWin, isCollect, isShow)
};

/// The weekly Rovu Delight.
struct DataEventGameRovuDelight {
  int index = 0;  ///< Pieces collected, 0 to 3.

  SAVED_FIELDS(index)
};

/// Which weekly event is running.
struct DataEventGame {
  bool isFirstShow = false;
  int typeEvent = -1;
  std::string endDate = "01/01/2000";  ///< A date with no time: see `DateToString`.

  SAVED_FIELDS(isFirstShow, typeEvent, endDate)
};

}  // namespace zaffrin
