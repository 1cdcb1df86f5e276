#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "events/calendar/event_manager.h"
#include "events/weekly/event_gameplay_manager.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

class CalendarTest : public GameTest {
 protected:
  /// Makes the calendar anew at that time, as entering a map does.
  EventManager& At(std::string_view time) {
    if (!driver.running()) Launch();
    driver.Skip(std::chrono::duration<double>(*ConvertTime(time) - Now()).count());
    engine::LoadScene("calendar_alone");
    driver.Step();
    EventManager::instance->ChangeEvent();
    return *EventManager::instance;
  }
};

TEST_F(CalendarTest, TheWeekHasEachMapEventOnAllButItsWindowsLastDay) {
  using enum EventState;
  const EventState fromMonday[] = {FoodCourt, None, PlayingEvent, None, FoodTruck, FoodTruck, None};
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(At(fmt::format("03/{}/2031 15:20:07", 10 + day)).eventState, fromMonday[day]) << day;
  }
  EXPECT_EQ(User().eventData.dataEventFoodCourt.timeStart, "03/10/2031 00:00:01");
  EXPECT_EQ(User().eventData.dataEventFoodCourt.timeEnd, "03/12/2031 00:00:01");
}

TEST_F(CalendarTest, ANewWindowStartsTheRunAfreshButTheCourtKeepsItsRestaurants) {
  At("03/10/2031 09:00:30");
  EventData& events = User().eventData;
  const std::vector<int> restaurants = events.dataEventFoodCourt.listRoundFoodCourt;
  events.dataEventFoodCourt.countFoodCourt = 4;
  At("03/10/2031 22:00:30");
  EXPECT_EQ(events.dataEventFoodCourt.countFoodCourt, 4);
  At("03/17/2031 09:00:30");
  EXPECT_EQ(events.dataEventFoodCourt.countFoodCourt, 0);
  EXPECT_EQ(events.dataEventFoodCourt.listRoundFoodCourt, restaurants);

  At("03/22/2031 09:00:30");  // the truck's second day
  EXPECT_EQ(events.dataEventFoodTruck.timeStart, "03/21/2031 00:00:01");
  const std::vector<int>& trucks = events.dataEventFoodTruck.listRoundTruck;
  EXPECT_EQ(std::set(trucks.begin(), trucks.end()).size(), 5u);
}

TEST_F(CalendarTest, SpecialEventsFollowTheDayOfTheYear) {
  using enum EventSpecialState;
  const std::pair<const char*, EventSpecialState> dates[] = {
      {"05/04/2031", LoveEvent}, {"05/05/2031", MotherDay}, {"05/17/2031", LoveEvent}, {"10/02/2031", Halloween},
      {"11/22/2031", LoveEvent}, {"05/04/2032", MotherDay}, {"05/16/2032", LoveEvent},
  };
  for (const auto& [date, event] : dates)
    EXPECT_EQ(At(fmt::format("{} 12:00:30", date)).eventSpecialState, event) << date;
  EXPECT_EQ(User().eventData.dataEventMotherDay.timeEnd, "05/15/2032 00:00:01");
}

/// What a player sees on a day: the map event, the special event and the weekly event.
struct Day {
  const char* date;
  EventState map;
  EventSpecialState special;
  int weekly;
};

/// A venue list that the event's map can be played from: so many distinct venues, each with its levels.
testing::AssertionResult Playable(const std::vector<int>& venues, std::size_t count, std::string_view folder) {
  if (venues.size() != count || std::set(venues.begin(), venues.end()).size() != count)
    return testing::AssertionFailure() << venues.size() << " venues";
  for (const int venue : venues) {
    if (Tables().Levels(fmt::format("{}{}", folder, venue)).size() == 0)
      return testing::AssertionFailure() << folder << venue << " has no levels";
  }
  return testing::AssertionSuccess();
}

// Every day of a leap year and the next, each with the game started afresh: the calendar's events follow the weekday
// and the day of the year, the weekly events their rotation, and a running map event always has its venues to play.
TEST_F(CalendarTest, EveryDayOfALeapYearAndTheNextShowsItsEvents) {
  using enum EventState;
  using EventSpecialState::Halloween, EventSpecialState::LoveEvent, EventSpecialState::MotherDay;
  constexpr EventState kByWeekday[] = {None, FoodCourt, None, PlayingEvent, None, FoodTruck, FoodTruck};
  const Day table[] = {
      {"01/01/2028", FoodTruck, LoveEvent, kRovuDelight},     // a Saturday, in the week before the year's first Monday
      {"01/02/2028", None, LoveEvent, kNoWeeklyEvent},        // Sunday
      {"01/03/2028", FoodCourt, LoveEvent, kSugarDeluxe},     // week 1
      {"02/28/2028", FoodCourt, LoveEvent, kSugarDeluxe},     // week 9
      {"02/29/2028", None, LoveEvent, kSugarDeluxe},          // the leap day, with its Monday
      {"03/01/2028", PlayingEvent, LoveEvent, kJackpotSpin},  //
      {"03/20/2028", FoodCourt, LoveEvent, kJackpotSpin},     // week 12 is week 0 again
      {"05/03/2028", PlayingEvent, LoveEvent, kSugarDeluxe},  // the day before Mother's Day
      {"05/04/2028", None, MotherDay, kSugarDeluxe},          // day 125 of a leap year
      {"05/15/2028", FoodCourt, MotherDay, kJackpotSpin},     // day 136
      {"05/16/2028", None, LoveEvent, kJackpotSpin},          //
      {"09/30/2028", FoodTruck, LoveEvent, kSugarDeluxe},     //
      {"10/01/2028", None, Halloween, kNoWeeklyEvent},        // day 275
      {"11/20/2028", FoodCourt, Halloween, kRovuDelight},     // day 325
      {"11/21/2028", None, LoveEvent, kRovuDelight},          //
      {"12/30/2028", FoodTruck, LoveEvent, kSugarDeluxe},     // week 52 of 2028
      {"12/31/2028", None, LoveEvent, kNoWeeklyEvent},        // the leap year's day 366
      {"01/01/2029", FoodCourt, LoveEvent, kJackpotSpin},     // a Monday: week 0 starts with the year
      {"01/03/2029", PlayingEvent, LoveEvent, kSugarDeluxe},  //
      {"05/04/2029", FoodTruck, LoveEvent, kRovuDelight},     // day 124
      {"05/05/2029", FoodTruck, MotherDay, kRovuDelight},     // day 125
      {"05/16/2029", PlayingEvent, MotherDay, kRovuDelight},  // day 136
      {"05/17/2029", None, LoveEvent, kRovuDelight},          //
      {"10/01/2029", FoodCourt, LoveEvent, kRovuDelight},     // day 274
      {"10/02/2029", None, Halloween, kRovuDelight},          // day 275
      {"11/21/2029", PlayingEvent, Halloween, kRovuDelight},  // day 325
      {"11/22/2029", None, LoveEvent, kRovuDelight},          //
      {"12/31/2029", FoodCourt, LoveEvent, kJackpotSpin},     //
  };
  Launch({.now = "2028-01-01T00:00:00Z", .progress = "0:20"});
  const Day* expected = std::begin(table);
  std::optional<int> pairsFirstDay;  // none yet on the walk's first day, a Saturday
  for (std::chrono::sys_days day{std::chrono::year{2028} / 1 / 1}; day <= std::chrono::year{2029} / 12 / 31;
       day += std::chrono::days(1)) {
    const std::chrono::year_month_day ymd{day};
    const std::string date = fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(ymd.month()),
                                         static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    const int weekday = static_cast<int>(std::chrono::weekday(day).c_encoding());
    const bool inTable = expected != std::end(table) && date == expected->date;
    // The first second of the day, a morning and the last second, each as a new run of the game.
    for (const char* time : {"00:00:00", "09:00:30", "23:59:59"}) {
      SCOPED_TRACE(date + " " + time);
      const EventManager& calendar = At(date + " " + time);
      EventGameplayManager::instance->Init();
      EXPECT_EQ(calendar.eventState, kByWeekday[weekday]);
      const int weekly = EventGameplayManager::instance->CheckEventManager();
      EXPECT_EQ(weekly == kNoWeeklyEvent, weekday == 0);
      if (weekday % 2 == 1) pairsFirstDay = weekly;
      if (weekday != 0 && weekday % 2 == 0 && pairsFirstDay) {
        EXPECT_EQ(weekly, *pairsFirstDay) << "both days of a pair";
      }
      if (inTable) {
        EXPECT_EQ(calendar.eventState, expected->map);
        EXPECT_EQ(calendar.eventSpecialState, expected->special);
        EXPECT_EQ(weekly, expected->weekly);
      } else {
        EXPECT_NE(calendar.eventSpecialState, EventSpecialState::None);
      }
      const EventData& events = User().eventData;
      if (calendar.eventState == FoodTruck) {
        EXPECT_TRUE(Playable(events.dataEventFoodTruck.listRoundTruck, 5, "FoodTruck"));
        EXPECT_LT(events.dataEventFoodTruck.roundTruck, 5);
      }
      if (calendar.eventState == FoodCourt) {
        EXPECT_TRUE(Playable(events.dataEventFoodCourt.listRoundFoodCourt, 3, "FoodCourt"));
      }
      if (calendar.eventSpecialState == MotherDay) {
        EXPECT_EQ(YearOf(*ConvertTime(events.dataEventMotherDay.timeEnd)), static_cast<int>(ymd.year()));
      }
    }
    if (inTable) ++expected;
  }
  EXPECT_EQ(expected, std::end(table)) << "a date of the table was not reached";
}

TEST_F(CalendarTest, TheDailyResetComesOnceADayAndNeverTakesTicketsAway) {
  At("03/04/2031 10:00:30");
  int& tickets = Player().Item[9];
  const int free = std::exchange(tickets, 0);
  At("03/04/2031 23:59:30");
  EXPECT_EQ(tickets, 0);
  At("03/05/2031 00:00:30");
  EXPECT_EQ(tickets, free);
  tickets = free + 2;
  At("03/06/2031 00:00:30");
  EXPECT_EQ(tickets, free + 2);
}

TEST_F(CalendarTest, TheDoubleGemDayComesEveryYear) {
  EXPECT_FALSE(At("02/13/2040 12:00:00").CheckX2Gem());
  EXPECT_TRUE(At("02/14/2040 12:00:00").CheckX2Gem());
  EXPECT_TRUE(At("02/14/2041 12:00:00").CheckX2Gem());
  User().eventData.dataX2Gem.buyX2Gem = true;
  EXPECT_FALSE(At("02/14/2041 13:00:00").CheckX2Gem());
}

}  // namespace
}  // namespace zaffrin
