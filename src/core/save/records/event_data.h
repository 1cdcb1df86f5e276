/*
 * Groups the event, sale and competition records by value, so a new EventData starts with each
 * one's creation values.
 */
#pragma once

#include "core/save/records/events.h"
#include "core/save/records/offers.h"
#include "core/save/records/saved_fields.h"

namespace zaffrin {

/// The record "UserData2": one sub-record for each live event, sale and competition.
struct EventData {
  DataEventMotherDay dataEventMotherDay;
  DataEventFoodTruck dataEventFoodTruck;
  DataEventFoodCourt dataEventFoodCourt;
  DataEventPlaying dataEventPlaying;
  DataEventLove dataEventLove;
  DataPiggyBank dataPiggyBank;
  DataEvent420 dataEvent420;
  // An old save supplies just the two times, so countsale stays at 1.
  DataWeekendSale dataWeekendSale;
  DataMonthSale dataMonthSale;
  DataWelcomeSale dataWelcomeSale;
  DataHalloween dataHalloween;
  DataTournament dataTournament;
  DataBattlePass dataBattlePass;
  DataX2Gem dataX2Gem;
  DataEventGameSpin dataEventGameSpin;
  DataEventGameSugar dataEventGameSugar;
  DataEventGameRovuDelight dataEventGameRovuDelight;
  DataEventGame dataEventGame;
  DataPackSale dataPackSale;

  // These names are the JSON keys. After a rename, the stored value is ignored as unknown and the
  // member falls back to its creation value.
  SAVED_FIELDS(dataEventMotherDay, dataEventFoodTruck, dataEventFoodCourt, dataEventPlaying, dataEventLove,
               dataPiggyBank, dataEvent420, dataWeekendSale, dataMonthSale, dataWelcomeSale, dataHalloween,
               dataTournament, dataBattlePass, dataX2Gem, dataEventGameSpin, dataEventGameSugar,
               dataEventGameRovuDelight, dataEventGame, dataPackSale)
};

}  // namespace zaffrin
