#include "core/save/user_data.h"
#include "events/calendar/event_manager.h"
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
