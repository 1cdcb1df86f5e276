/*
 * Routines that rewrite a text once a second until their time is up; the two that follow a time
 * string share one loop and differ only in the function that words the time left.
 */
#include "events/calendar/countdown.h"

#include "core/save/time_strings.h"

namespace zaffrin {
namespace {

engine::Routine CountDown(engine::Ref<engine::Text> text, std::string end, std::string (*write)(TimeSpan, bool first)) {
  for (bool first = true; text; first = false) {
    text->SetText(write(TimeLeft(end), first));
    // Tested after the write, so the text shows its final value before the loop ends.
    if (!IsAhead(end)) break;
    co_await engine::Seconds(1);
  }
}

}  // namespace

engine::Routine RunTimeEvent(engine::Ref<engine::Text> text, std::string end) {
  return CountDown(text, std::move(end), EventCountdownText);
}

engine::Routine RunTimeTournament(engine::Ref<engine::Text> text, std::string end) {
  return CountDown(text, std::move(end), [](TimeSpan left, bool) { return TournamentCountdownText(left); });
}

engine::Routine RunTimeWeekly(engine::Ref<engine::Text> text, TimeSpan left) {
  for (; text; left -= std::chrono::seconds(1)) {
    text->SetText(DaysCountdownText(std::max(left, TimeSpan::zero())));
    if (left <= TimeSpan::zero()) break;
    co_await engine::RealSeconds(1);
  }
}

}  // namespace zaffrin
