#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct Reminder {
  int id = 0;
  std::string title;
  std::string text;
  UtcTime due;
  std::string callBack;  ///< What TakeOpener answers when the player comes back through this reminder.
  bool special = false;  ///< Shown with more weight, where the desktop tells the difference.
};

/// Local notifications. They are kept in the data folder, and shown if they fall due during the run that set them.
class ReminderService {
 public:
  virtual ~ReminderService() = default;

  virtual void Schedule(Reminder reminder) = 0;
  virtual void Cancel(int id) = 0;
  virtual const std::vector<Reminder>& Scheduled() const = 0;

  /// The notifications on display.
  virtual const std::vector<Reminder>& Shown() const = 0;
  virtual void ClearShown() = 0;

  /// The player clicked the notification that carries `callBack`, or started the game by a link with that "call_back".
  virtual void Open(std::string callBack) = 0;
  /// The call-back text of the reminder that brought the player here, once; otherwise the empty text.
  virtual std::string TakeOpener() = 0;
};

ReminderService& Reminders();

}  // namespace platform
