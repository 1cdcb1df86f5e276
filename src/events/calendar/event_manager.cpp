/*
 * Works out which map event and which special event run, and keeps the answers in eventState and
 * eventSpecialState, where Runs reads them. Several of the checks also write: they renew the saved
 * record when its window is over or was never opened, so calling one can reset an event's
 * progress. The weekly events share OpenWindow for this, while the seasonal ones compare the day
 * of the year. CheckDailyBonus acts once a day, guarded by a time in the save.
 */
#include "events/calendar/event_manager.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "core/tables/string_data.h"
#include "platform/random.h"
#include "services/analytics/metrics_control.h"
#include "services/top_up/gem_top_up.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using std::chrono::days;

constexpr double kSpecialCheckDelay = 2;
constexpr int kTrucksInRun = 5;
constexpr int kCourtRestaurants = 3;
constexpr int kMotherDayGifts = 5;
constexpr int kLovePrize = 27;
constexpr int kHalloweenPrize = 35;
constexpr int kLevelBeforeBattlePass = 74;
/// From here on the day's double-coin ads are no longer tuned.
constexpr int kVeteranLevel = 115;
constexpr int kVeteranDoubleCoinAds = 5;

/// The days of the year on which a special event may run, and the date that its countdown runs to.
struct Season {
  // In a common year days 125 to 136 are 5 to 16 May; in a leap year the same numbers fall one day
  // earlier.
  int firstDay;
  int lastDay;
  const char* end;
};
constexpr Season kMotherDaySeason{125, 136, "05/15"};
constexpr Season kHalloweenSeason{275, 325, "11/20"};

// The cast holds because c_encoding counts from Sunday as 0, as the enum does.
Weekday Today() { return static_cast<Weekday>(std::chrono::weekday(std::chrono::floor<days>(Now())).c_encoding()); }

Time ThisYear(std::string_view date) { return ConvertTime(fmt::format("{}/{}", date, YearOf(Now()))).value_or(Time{}); }

// Negative while the date is still ahead. The floor counts a started day in full: at noon on 10
// May, 15 May is 4.5 days off and gives -5.
int DaysSince(std::string_view date) { return std::chrono::floor<days>(Now() - ThisYear(date)).count(); }

std::string DayStartIn(int daysAhead) { return TimeToString(DayStart(Now() + days(daysAhead))); }

bool InSeason(const Season& season) {
  // 1 January is zero days after itself, but counts as day 1.
  const int dayOfYear = DaysSince("01/01") + 1;
  return dayOfYear >= season.firstDay && dayOfYear <= season.lastDay;
}

/// Whether an event's window is open, on a day when it may be. One that is over, or was never opened, is renewed to
/// run between these days from today. A finished run has moved its start ahead, and stays shut until then.
template <class Record, class Reset>
bool OpenWindow(Record& record, int firstDay, int endDay, Reset reset) {
  // This test must come first: a run that was finished early has its start moved ahead while its
  // end may also still be ahead, and the next line would take that for an open window.
  if (IsAhead(record.timeStart)) return false;
  if (ConvertTime(record.timeStart) && IsAhead(record.timeEnd)) return true;
  // The reset replaces the whole record, so the new dates can only be written after it.
  reset();
  record.timeStart = DayStartIn(firstDay);
  record.timeEnd = DayStartIn(endDay);
  return true;
}

/// Draws from the trucks or restaurants whose levels have been made.
void DrawVenues(std::vector<int>& drawn, int count, std::string_view folder) {
  const auto playable = [folder](int venue) { return Tables().Levels(fmt::format("{}{}", folder, venue)).size() > 0; };
  const auto left = [&] {
    return std::ranges::count_if(std::views::iota(0, kEventVenues), [&](int venue) {
      return playable(venue) && std::ranges::find(drawn, venue) == drawn.end();
    });
  };
  // Draws at random and throws away repeats and venues without levels. The second condition ends
  // the loop when the choice runs out: with three playable venues and a count of five, it stops at
  // three instead of spinning forever. Venues already in the list stay and count towards the
  // total.
  while (std::ssize(drawn) < count && left() > 0) {
    const int venue = platform::RandomInt(0, kEventVenues);
    if (playable(venue) && std::ranges::find(drawn, venue) == drawn.end()) drawn.push_back(venue);
  }
}

bool OwnsCustomer(int id) { return User().dataCustomer.listCustomerDatas.at(id).unlocked; }

}  // namespace

std::vector<std::string_view> EnumNames(Weekday) {
  return {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

ENGINE_DESCRIBE(EventManager) {
  FIELD(day1FoodTruck);
  FIELD(day2FoodTruck);
  FIELD(day1FoodCorp);
  FIELD(day1Playing);
  FIELD(timeStartBattlePass);
  FIELD(timeEndBattlePass);
  FIELD(timeStartX2Gem);
}

void EventManager::OnCreate() {
  // The older calendar goes before its reference is overwritten, so that only the newest one
  // persists.
  if (instance) instance->node().Destroy();
  instance = this;
  node().Persist();
  CheckEvent();
}

void EventManager::OnStart() {
  // Until this runs, or ChangeEvent does, eventSpecialState stays None.
  CallAfter(kSpecialCheckDelay, [this] { CheckEventSpecial(); });
}

void EventManager::ChangeEvent() {
  CheckEvent();
  CheckEventSpecial();
  CheckDailyBonus();
}

void EventManager::CheckEvent() {
  using enum EventState;
  // The order is the priority, and the first check to pass ends the search. The later checks are
  // then not called, so their windows are not renewed either.
  eventState = CheckEventFoodCourt()   ? FoodCourt
               : CheckEventFoodTruck() ? FoodTruck
               : CheckEventPlaying()   ? PlayingEvent
                                       : None;
}

void EventManager::CheckEventSpecial() {
  using enum EventSpecialState;
  eventSpecialState = CheckEventMotherDay() ? MotherDay
                      : CheckHalloween()    ? Halloween
                      : CheckEventLove()    ? LoveEvent
                                            : None;
}

bool EventManager::CheckEventFoodCourt() {
  DataEventFoodCourt& court = User().eventData.dataEventFoodCourt;
  // The weekday is tested first, so on other days the record is left as it is. A window opened on
  // a Saturday runs from that day's start to the start of Monday.
  return Today() == day1FoodCorp && OpenWindow(court, 0, 2, [&] {
           court = {.listRoundFoodCourt = court.listRoundFoodCourt};  // it keeps its restaurants for good
           RandomFoodCourt();
         });
}

bool EventManager::CheckEventFoodTruck() {
  if (Today() != day1FoodTruck && Today() != day2FoodTruck) return false;
  DataEventFoodTruck& truck = User().eventData.dataEventFoodTruck;
  // On the second day the window is dated back to the day before, so both days lead to the same
  // end. With Friday and Saturday as the two days, Friday gives 0 to 3 and Saturday -1 to 2, and
  // both end as Monday starts.
  const int firstDay = Today() == day2FoodTruck ? -1 : 0;
  return OpenWindow(truck, firstDay, firstDay + 3, [&] {
    // A save that has never had a window keeps the trucks that it came with.
    truck = truck.timeStart.empty() ? DataEventFoodTruck{.listRoundTruck = truck.listRoundTruck, .isLose = truck.isLose}
                                    : DataEventFoodTruck{};
    // Must follow the reset, as it tops up the list that is in the save.
    RandomTruck();
  });
}

bool EventManager::CheckEventPlaying() {
  DataEventPlaying& playing = User().eventData.dataEventPlaying;
  return Today() == day1Playing && OpenWindow(playing, 0, 2, [&] { playing = {}; });
}

bool EventManager::CheckEventMotherDay() {
  if (!InSeason(kMotherDaySeason)) return false;
  DataEventMotherDay& event = User().eventData.dataEventMotherDay;
  // The saved year keeps last year's record from passing for this year's; renewing it clears the
  // gifts and the ad count too.
  if (event.timeEnd.empty() || event.year < YearOf(Now())) {
    // On 10 May DaysSince gives -5, so the end is set five days ahead, at the start of 15 May.
    // After that date the sign turns, and the end still falls on 15 May.
    event = {.year = YearOf(Now()), .timeEnd = DayStartIn(-DaysSince(kMotherDaySeason.end))};
    for (int gift = 0; gift < kMotherDayGifts; ++gift) event.exchange_motherday[fmt::format("gift{}", gift)] = false;
  }
  return true;
}

bool EventManager::CheckHalloween() {
  if (!InSeason(kHalloweenSeason)) return false;
  DataHalloween& event = User().eventData.dataHalloween;
  if (!event.timeEnd.empty()) return !OwnsCustomer(kHalloweenPrize);
  event = {.timeEnd = DayStartIn(-DaysSince(kHalloweenSeason.end))};
  return true;
}

bool EventManager::CheckEventLove() {
  const DataEventLove& event = User().eventData.dataEventLove;
  return !OwnsCustomer(kLovePrize) && (!event.get_reward || event.open_event ||
                                       Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing);
}

void EventManager::CheckDailyBonus() {
  PublicData& player = Player();
  // timeLogin holds the start of the next day once the reset is done, so further calls on the same
  // day do nothing.
  if (IsAhead(player.timeLogin)) return;
  const TuningValues& tuning = *RemoteConfigController::instance;
  player.timeLogin = DayStartIn(1);
  // The check comes before the write because it may replace the whole record.
  if (CheckEventMotherDay()) User().eventData.dataEventMotherDay.count_ads = 0;
  int& tickets = player.Item[StringData::ItemTicket];
  // Tops up to the free amount and does not add to it: with 1 free ticket, a player with none gets
  // 1, and one with 4 keeps 4.
  tickets = std::max(tickets, tuning.count_free_spin);
  player.countAdsSpin = 0;
  player.countAdsGem = 0;
  player.countAdsItemGamePlay = tuning.count_ads_item_endgame;
  MetricsControl::instance->LogEventLoginInDay();
  // A tuned 0 gives one ad at every level, since it is tested before the veteran's fixed number.
  player.countAdsx2Coin = tuning.count_ads == 0              ? 1
                          : player.levelMax >= kVeteranLevel ? kVeteranDoubleCoinAds
                                                             : tuning.count_ads;
}

bool EventManager::CheckX2Gem() {
  DataX2Gem& day = User().eventData.dataX2Gem;
  const int month = static_cast<unsigned>(DateOf(Now()).month());
  // The list holds one date for each month, January at index 0; at() throws if it is too short.
  const Time start = ThisYear(timeStartX2Gem.at(month - 1));
  // The month alone would match the same month of last year, so the year is compared too. A start
  // that cannot be read counts as the clock's epoch and is renewed.
  if (day.monthBuyGem != month || YearOf(ConvertTime(day.startTime).value_or(Time{})) != YearOf(start)) {
    day = {month, TimeToString(start), TimeToString(start + days(1))};
  }
  return DoubleGemsOnOffer();
}

bool EventManager::CheckBattlePass() {
  // The level must be above 74, so the pass opens at 75.
  return instance && Player().levelMax > kLevelBeforeBattlePass && ThisYear(instance->timeStartBattlePass) <= Now() &&
         Now() <= instance->BattlePassEnd();
}

// The date names the last day, which counts in full: "05/31" ends as 1 June starts.
Time EventManager::BattlePassEnd() const { return ThisYear(timeEndBattlePass) + days(1); }

void EventManager::RandomTruck() {
  DrawVenues(User().eventData.dataEventFoodTruck.listRoundTruck, kTrucksInRun, "FoodTruck");
}

void EventManager::RandomFoodCourt() {
  DrawVenues(User().eventData.dataEventFoodCourt.listRoundFoodCourt, kCourtRestaurants, "FoodCourt");
}

}  // namespace zaffrin
