#pragma once

#include "core/save/records/customers.h"
#include "core/save/records/daily_missions.h"
#include "core/save/records/event_data.h"
#include "core/save/records/player.h"

namespace zaffrin {

/// The player's whole persistent state. The four records are stored apart, and travel to the server as this one object.
struct SaveDataUser {
  ListCustomerData dataCustomer;
  PublicData publicData;
  EventData eventData;
  StuctDailyMission dailymission;

  SAVED_FIELDS(dataCustomer, publicData, eventData, dailymission)
};

}  // namespace zaffrin
