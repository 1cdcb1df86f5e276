#pragma once

#include <string>

// The bridge to the platform's notifications. The ids of those scheduled are kept in the local store, so that a later
// run can cancel them.
namespace zaffrin::MyNotification {

/// Schedules one notification `timeDelay` seconds from now. A delay below 1 schedules nothing.
void SendPush(std::string title, std::string des, int timeDelay, bool isSpecial, std::string callBack);
void CancelAllDisplayNotification();
void CancelAllScheduleNotification();
/// The `callBack` of the notification that brought the player here, once; otherwise the empty text.
std::string GetNotificationCallback();

}  // namespace zaffrin::MyNotification
