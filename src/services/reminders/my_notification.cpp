/*
 * Schedules and cancels platform notifications, keeping their ids in the local store. Each
 * scheduling reads the stored list, adds a fresh random id and writes the list back before the
 * platform is called. Cancelling walks that list and then stores an empty one.
 */
#include "services/reminders/my_notification.h"

#include <climits>

#include "core/save/record_codec.h"
#include "core/save/records/saved_fields.h"
#include "engine/log.h"
#include "platform/random.h"
#include "platform/reminders.h"
#include "platform/store.h"

namespace zaffrin::MyNotification {
namespace {

struct NotificationData {
  static constexpr char kKey[] = "notification_data";

  std::vector<int> notificationID;
  SAVED_FIELDS(notificationID)

  static NotificationData GetInstance() {
    NotificationData data;
    FromJson(platform::Store().GetString(kKey), data);
    return data;
  }

  void SaveInstance() const { platform::Store().SetString(kKey, ToJson(*this)); }
};

}  // namespace

void SendPush(std::string title, std::string des, int timeDelay, bool isSpecial, std::string callBack) {
  // Callers may pass a delay that has already run out; it ends here without using up an id.
  if (timeDelay < 1) return;
  const int id = platform::RandomInt(0, INT_MAX);
  NotificationData data = NotificationData::GetInstance();
  data.notificationID.push_back(id);
  // Stored before scheduling, so a scheduled notification has its id on record even if the run
  // ends right after.
  data.SaveInstance();
  const platform::UtcTime due = platform::UtcNow() + std::chrono::seconds(timeDelay);
  platform::Reminders().Schedule({id, std::move(title), std::move(des), due, std::move(callBack), isSpecial});
}

// Concerns notifications already on display; the stored ids stay.
void CancelAllDisplayNotification() { platform::Reminders().ClearShown(); }

void CancelAllScheduleNotification() {
  const NotificationData data = NotificationData::GetInstance();
  engine::LogDebug("Cancel Noti - Count {}", data.notificationID.size());
  for (int id : data.notificationID) platform::Reminders().Cancel(id);
  // Overwrites the list with an empty one, so these ids are not cancelled again next time.
  NotificationData().SaveInstance();
}

std::string GetNotificationCallback() { return platform::Reminders().TakeOpener(); }

}  // namespace zaffrin::MyNotification
