/*
 * Keeps reminders in a list that is saved as JSON, and shows those that are due as desktop
 * notifications. Polling compares the clock with the earliest due time and goes through the list
 * only when that has come. A click is noticed when the shown notifications are cleared, and its
 * call-back is then held until the game takes it. Changes set a flag, and the next write saves
 * them together.
 */
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

/// Reminders in "reminders.json", shown through notify-send.
class DesktopReminders final : public PolledReminders {
 public:
  // The link that started the game can name the opener, just as a click does.
  explicit DesktopReminders(const Options& options)
      : simulated_(options.simulatedStart), opener_(QueryParameter(options.deepLink, "call_back")) {
    Read();
  }

  ~DesktopReminders() override {
    ClearShown();
    Write();
  }

  void Schedule(Reminder reminder) override {
    // Keeps the id unique: scheduling it again replaces the earlier reminder.
    Cancel(reminder.id);
    nextDue_ = std::min(nextDue_, reminder.due);
    scheduled_.push_back(std::move(reminder));
    changed_ = true;
  }

  void Cancel(int id) override {
    // The alarm is left as it is. If it was set for the cancelled reminder, the next pass shows
    // nothing for it and finds the new earliest time.
    changed_ |= std::erase_if(scheduled_, [id](const Reminder& reminder) { return reminder.id == id; }) > 0;
  }

  const std::vector<Reminder>& Scheduled() const override { return scheduled_; }
  const std::vector<Reminder>& Shown() const override { return shown_; }

  void ClearShown() override {
    for (const Notification& notification : std::exchange(notifications_, {})) {
      char clicked = 0;
      // The pipe does not block: one byte means a click, while no data or a closed end means none.
      // With several clicks, the last one read is kept.
      if (read(notification.answer.Number(), &clicked, 1) == 1) Open(notification.callBack);
      Current().launcher.Interrupt(notification.process);
    }
    shown_.clear();
  }

  void Open(std::string callBack) override { opener_ = std::move(callBack); }
  std::string TakeOpener() override { return std::exchange(opener_, {}); }

  void ShowDue() override {
    if (nextDue_ != UtcTime::max() && UtcNow() >= nextDue_) {
      // Cleared so that rescheduling the rest can find the new minimum. With reminders for 10:00
      // and 12:00, a pass at 11:00 shows the first and sets the alarm to 12:00.
      nextDue_ = UtcTime::max();
      // The list is taken out first, because scheduling adds to it during the loop.
      for (Reminder& reminder : std::exchange(scheduled_, {})) {
        if (reminder.due <= UtcNow()) {
          Show(std::move(reminder));
        } else {
          Schedule(std::move(reminder));
        }
      }
    }
    // Runs on every poll, but returns at once when nothing has changed.
    Write();
  }

 private:
  /// notify-send stays until its notification goes, prints the action if it is clicked, and closes it when interrupted.
  struct Notification {
    pid_t process;
    Descriptor answer;
    std::string callBack;
  };

  void Show(Reminder reminder) {
    int ends[2];
    // In a simulation, or when no pipe can be made, the reminder is only listed as shown.
    if (!simulated_ && pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      const pid_t process = Current().launcher.Start(
          {"notify-send", "--app-name=Zaffrin", reminder.special ? "--urgency=normal" : "--urgency=low",
           "--action=default=Zaffrin", "--", reminder.title, reminder.text},
          Descriptor(ends[1]));
      notifications_.push_back({process, Descriptor(ends[0]), reminder.callBack});
    }
    shown_.push_back(std::move(reminder));
    changed_ = true;
  }

  // What an earlier run left is listed until the game cancels it, but does not set the alarm.
  void Read() {
    try {
      // A missing file reads as an empty list.
      for (const Json& entry : Json::parse(ReadFile(file_).value_or("[]"))) {
        const UtcTime due(std::chrono::milliseconds(entry.at("due").get<std::int64_t>()));
        scheduled_.push_back(
            {entry.at("id"), entry.at("title"), entry.at("text"), due, entry.at("call_back"), entry.at("special")});
      }
    } catch (const Json::exception&) {
      spdlog::warn("{} is damaged; its reminders are dropped", file_.string());
      // Makes the next write replace the damaged file.
      changed_ = true;
    }
  }

  void Write() {
    // The flag drops before the file is written, so a failed write is tried again only after
    // another change.
    if (!std::exchange(changed_, false)) return;
    Json list = Json::array();
    for (const Reminder& reminder : scheduled_) {
      list.push_back({{"id", reminder.id},
                      {"title", reminder.title},
                      {"text", reminder.text},
                      {"due", reminder.due.time_since_epoch().count()},
                      {"call_back", reminder.callBack},
                      {"special", reminder.special}});
    }
    const auto error = WriteFile(file_, list.dump(1, ' ', false, Json::error_handler_t::replace));
    if (error) spdlog::warn("Cannot keep the reminders: {}", *error);
  }

  bool simulated_;
  std::string opener_;
  std::filesystem::path file_ = DataDir() / "reminders.json";
  std::vector<Reminder> scheduled_;
  std::vector<Reminder> shown_;
  std::vector<Notification> notifications_;
  UtcTime nextDue_ = UtcTime::max();
  bool changed_ = false;
};

}  // namespace

std::unique_ptr<PolledReminders> MakeDesktopReminders(const Options& options) {
  return std::make_unique<DesktopReminders>(options);
}

}  // namespace platform
