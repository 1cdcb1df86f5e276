#include "events/weekly/weekly_test.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

/// A save whose last window is long over, so that the first check of the run chooses anew.
constexpr char kWindowOver[] = R"({"eventData": {"dataEventGame": {"endDate": "01/01/2000", "isFirstShow": false}}})";

struct Day {
  const char* now;
  int kind;
  const char* endDate;
  const char* popup;  ///< What the map opens on entry; empty for none of the weekly popups.
};

TEST_F(WeeklyTest, EachPairOfDaysHasItsEventWhosePopupTheMapOpensOnce) {
  const Day days[] = {
      {"2031-03-03T10:00:00Z", kSugarDeluxe, "03/05/2031", "sugar_popup"},
      {"2031-03-04T23:59:00Z", kSugarDeluxe, "03/05/2031", "sugar_popup"},
      {"2031-03-05T00:00:00Z", kJackpotSpin, "03/07/2031", "spin_popup"},
      {"2031-03-06T10:00:00Z", kJackpotSpin, "03/07/2031", "spin_popup"},
      {"2031-03-07T10:00:00Z", kRovuDelight, "03/09/2031", "rovu_popup"},
      {"2031-03-08T10:00:00Z", kRovuDelight, "03/09/2031", "rovu_popup"},
      {"2031-03-09T10:00:00Z", kNoWeeklyEvent, "03/10/2031", ""},
      {"2031-01-01T10:00:00Z", kSugarDeluxe, "01/03/2031", "sugar_popup"},  // week 0 begins on the Monday before
      {"2030-12-30T10:00:00Z", kJackpotSpin, "01/01/2031", "spin_popup"},   // week 52 of 2030
  };
  for (const Day& day : days) {
    SCOPED_TRACE(day.now);
    Launch({.now = day.now, .progress = "0:20", .save = kWindowOver});
    // The start screen has chosen, and written the save at once.
    EXPECT_THAT(platform::Store().GetString("UserData2"), testing::HasSubstr(day.endDate));
    // With no event there is no popup to wait for, and the map goes on to its other entry popups.
    EXPECT_EQ(EventGameplayManager::instance->CheckFirstOpen(), !*day.popup);
    ToMap();
    EXPECT_EQ(Events().dataEventGame.typeEvent, day.kind);
    EXPECT_EQ(Events().dataEventGame.endDate, day.endDate);
    const std::vector<std::string> popups = Popups();
    for (const std::string weekly : {"spin_popup", "sugar_popup", "rovu_popup"}) {
      EXPECT_EQ(std::ranges::count(popups, weekly), weekly == day.popup ? 1 : 0) << weekly;
    }
    if (!*day.popup) continue;
    EXPECT_TRUE(Events().dataEventGame.isFirstShow);
    Restart();
    ToMap();
    EXPECT_EQ(std::ranges::count(Popups(), day.popup), 0) << "once a window";
  }
}

TEST_F(WeeklyTest, NoEventRunsOfflineOrBelowLevelFifteenAndNothingIsWritten) {
  const DriverOptions players[] = {
      {.now = kSpinDay, .progress = "0:13", .save = kWindowOver},
      {.now = kSpinDay, .settings = {{"network.offline", "true"}}, .progress = "0:20", .save = kWindowOver},
  };
  for (const DriverOptions& player : players) {
    Launch(player);
    ToMap();
    EXPECT_EQ(EventGameplayManager::Kind(), kNoWeeklyEvent);
    EXPECT_TRUE(EventGameplayManager::instance->CheckFirstOpen());
    EXPECT_EQ(Events().dataEventGame.endDate, "01/01/2000");
    EXPECT_EQ(std::ranges::count(Popups(), "spin_popup"), 0);
  }
}

TEST_F(WeeklyTest, ARestoredSaveIsCheckedAgainstTheCalendar) {
  Launch({.now = kSpinDay, .progress = "0:20"});
  ToMap();
  ASSERT_EQ(EventGameplayManager::Kind(), kJackpotSpin);

  // A copy from the server, made in a window long gone.
  SaveDataUser restored = User();
  restored.eventData.dataEventGame = {.isFirstShow = true, .typeEvent = kRovuDelight, .endDate = "02/01/2031"};
  User().Replace(restored);
  EXPECT_EQ(EventGameplayManager::Kind(), kJackpotSpin);
  EXPECT_EQ(Events().dataEventGame.endDate, "03/07/2031");
  EXPECT_FALSE(EventGameplayManager::instance->CheckFirstOpen());
}

TEST_F(WeeklyTest, ACountdownThatRunsPastTheEndOfItsWindowStopsAtZero) {
  Launch({.now = "2031-03-04T23:59:52Z", .progress = "0:20", .save = kWindowOver});
  ToMap();
  ASSERT_THAT(Popups(), testing::ElementsAre("sugar_popup"));
  Wait(10);
  EXPECT_EQ(TextAt("timer/time"), "00:00:00");
  // The running game keeps its event until it starts again.
  EXPECT_EQ(EventGameplayManager::Kind(), kSugarDeluxe);
  Restart();
  EXPECT_EQ(EventGameplayManager::Kind(), kJackpotSpin);
}

struct Badge {
  const char* now;
  const char* tap;
  const char* popup;
  const char* play;
  bool playOpensALevel;
};

TEST_F(WeeklyTest, TheBadgeBesideALevelOpensTheEventsPopupWhosePlayLeadsOn) {
  const Badge badges[] = {
      {kSpinDay, "IconSpinEvent::ClickButton", "spin_popup", "SpinPopupUIControl::Play", false},
      {kSugarDay, "IconSugarEvent::ClickButton", "sugar_popup", "SugarPopupUI::Play", true},
      {kRovuDay, "IconRovuEvent::ClickButton", "rovu_popup", "RovuPopupUI::Play", false},
  };
  for (const Badge& badge : badges) {
    SCOPED_TRACE(badge.popup);
    Launch({.now = badge.now, .progress = "0:20"});
    ToMap();
    CloseMapPopups();
    for (const bool byPlay : {false, true}) {
      Tap("level21");
      Tap(badge.tap);
      EXPECT_THAT(Popups(), testing::ElementsAre(badge.popup));
      byPlay ? Tap(badge.play) : driver.Back();
      Wait(1);
      EXPECT_EQ(Popups(), (byPlay && badge.playOpensALevel ? std::vector<std::string>{"level_start"}
                                                           : std::vector<std::string>{}));
      if (!Popups().empty()) driver.Back();
      Wait(1);
    }
  }
}

}  // namespace
}  // namespace zaffrin
