#include "platform/reminders.h"

#include "core/save/time_strings.h"
#include "services/analytics/metrics_control.h"
#include "services/services_test.h"

namespace zaffrin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class RemindersTest : public GameTest {
 protected:
  /// Each reminder as "id due".
  static std::vector<std::string> Scheduled() {
    std::vector<std::string> list;
    for (const auto& reminder : platform::Reminders().Scheduled()) {
      list.push_back(reminder.callBack + " " + TimeToString(reminder.due));
    }
    return list;
  }

  void GoTo(const char* time) { driver.Skip(std::chrono::duration<double>(*platform::ParseUtc(time) - Now()).count()); }
};

TEST_F(RemindersTest, LeavingSetsTheLadderAndComingBackClearsIt) {
  Launch();
  GoTo("2031-03-05T09:59:00Z");
  driver.game().Pause();
  EXPECT_THAT(Scheduled(), ElementsAre("d0 03/05/2031 12:30:28", "d0-1 03/05/2031 20:30:00", "d1 03/06/2031 08:30:00",
                                       "d1-1 03/06/2031 12:30:28", "d1-2 03/06/2031 20:30:00", "d2 03/07/2031 08:30:00",
                                       "d3 03/08/2031 08:30:00", "d5 03/10/2031 08:30:00", "d7 03/12/2031 08:30:00"));
  EXPECT_THAT(platform::Reminders().Scheduled().front().text, Not(StartsWith("remind_")));

  for (const auto& [time, first] : {std::pair{"2031-03-05T10:00:00Z", "d0-1 "}, {"2031-03-05T16:00:00Z", "d1 "}}) {
    driver.game().Resume();
    EXPECT_THAT(Scheduled(), IsEmpty());
    GoTo(time);
    driver.game().Pause();
    EXPECT_THAT(Scheduled().front(), StartsWith(first));
  }
}

TEST_F(RemindersTest, QuittingAddsWhatWillBeReadyAndTheNextRunCancelsIt) {
  Launch({.progress = "0:18"});
  GoTo("2031-03-05T09:00:00Z");
  Player().heart = 2;
  Player().timeunheart = TimeStringIn(300s);
  Player().timecupcake = TimeStringIn(2h);
  Player().timeAdsItem = TimeStringIn(-1h);
  driver.game().Quit();
  EXPECT_THAT(Scheduled(), IsSupersetOf({"d0-1 03/05/2031 20:00:00", "fullheart 03/05/2031 10:05:00",
                                         "cupcake 03/05/2031 11:00:00"}));
  EXPECT_THAT(Scheduled(), Not(Contains(StartsWith("showitem"))));

  Player().timeunlimitheart = TimeStringIn(1h);
  User().levelSave.curKey = 17;
  driver.game().Quit();
  EXPECT_THAT(Scheduled().back(), StartsWith("d7"));
  Restart();
  EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(RemindersTest, TheReminderThatBroughtThePlayerBackIsKnownOnce) {
  Launch();
  for (const std::string opener : {"cupcake", ""}) {
    driver.game().Pause();
    if (!opener.empty()) platform::Reminders().Open(opener);
    driver.game().Resume();
    EXPECT_EQ(MetricsControl::instance->nameNoti, opener);
  }
}

}  // namespace
}  // namespace zaffrin
