/*
 * Checks the text forms of times: the full date and time that can be read back, the start of a
 * day, and the countdown labels. The functions under test are called directly, with no game or
 * engine running.
 */
#include "core/save/time_strings.h"

#include <gmock/gmock.h>

namespace zaffrin {
namespace {

using namespace std::chrono_literals;

// Reads a text and writes it again, so the result shows which number was taken as the month;
// "none" means the text was refused.
std::string Reread(std::string_view text) {
  const std::optional<Time> time = ConvertTime(text);
  return time ? TimeToString(*time) : "none";
}

TEST(TimeStrings, WritesMonthFirstInWholeSeconds) {
  // The 999 ms are cut off, not rounded up, so reading the text back gives a time 999 ms earlier.
  const Time time = std::chrono::sys_days(2031y / 3 / 5) + 7h + 8min + 9s + 999ms;
  EXPECT_EQ(TimeToString(time), "03/05/2031 07:08:09");
  EXPECT_EQ(DateToString(time), "03/05/2031");
  EXPECT_EQ(ConvertTime("03/05/2031 07:08:09"), time - 999ms);
}

TEST(TimeStrings, ReadsDayFirstOnlyWhenMonthFirstFails) {
  // 25 cannot be a month, so it is the day. The next line fits both orders and stays March 5.
  EXPECT_EQ(Reread("25/03/2031 07:08:09"), "03/25/2031 07:08:09");
  EXPECT_EQ(Reread("03.05.2031 07.08.09"), "03/05/2031 07:08:09");
  EXPECT_EQ(Reread("1/2/2000"), "01/02/2000 00:00:00");
  EXPECT_EQ(Reread("12/31/9999 23:59:59"), "12/31/9999 23:59:59");
  // Neither order rescues these. 257 would become 1 if it were cut to eight bits before the range
  // check.
  for (const char* text : {"", "soon", "02/30/2031 00:00:00", "13/13/2031", "03/05/2031 24:00:00", "03/05/2031 07:08",
                           "257/05/2031", "03/05/99999999999"}) {
    EXPECT_EQ(Reread(text), "none") << text;
  }
}

TEST(TimeStrings, DayStartIsOneSecondIntoTheDayUnlessTheSecondsAreZero) {
  EXPECT_EQ(TimeToString(DayStart(*ConvertTime("03/05/2031 23:59:59"))), "03/05/2031 00:00:01");
  EXPECT_EQ(TimeToString(DayStart(*ConvertTime("03/05/2031 07:08:00"))), "03/05/2031 00:00:00");
}

TEST(TimeStrings, CountdownsChangeFormAtTheirLimitsAndStopAtZero) {
  // The clock form lasts through hour 80. From 81 hours on, days are split off: 81 = 3 * 24 + 9.
  EXPECT_EQ(EventCountdownText(80h + 59min + 59s), "80:59:59");
  EXPECT_EQ(EventCountdownText(81h), "3D : 09h");
  EXPECT_EQ(EventCountdownText(101h, true), "04D : 05h");
  EXPECT_EQ(DaysCountdownText(24h - 1s), "23:59:59");
  EXPECT_EQ(DaysCountdownText(29h), "01d 05h");
  EXPECT_EQ(TournamentCountdownText(130h + 1s), "130h: 00m: 01s");
  // 119 minutes and 59.6 seconds lose their fraction.
  EXPECT_EQ(MinutesText(2h - 400ms), "119:59");
  EXPECT_EQ(ClockText(-5h), "00:00:00");
}

}  // namespace
}  // namespace zaffrin
