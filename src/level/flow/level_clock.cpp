/*
 * Keeps two counts of a level's limit: curType1_ governs the arrivals, and countValueViewT1_ is
 * the one shown. In a timed level the countdown keeps them equal; in a level limited by customers
 * no routine runs, and CountArrival lowers only the first.
 */
#include "level/flow/level_clock.h"

#include "level/boosters/treats.h"
#include "level/customers/crowd.h"
#include "level/rules/referee.h"

namespace zaffrin {

ENGINE_DESCRIBE(LevelClock) { FIELD(close); }

void LevelClock::Start() {
  curType1_ = countValueViewT1_ = level().valueType1;
  if (IsTimed()) StartRoutine(CoolDownType1());
}

void LevelClock::Extend(int amount, TypeLevel1 limit) {
  curType1_ = amount;
  if (limit == TypeLevel1::time) {
    // The old countdown has to stop first, or two routines would both take seconds off the same
    // count.
    Stop();
    StartRoutine(CoolDownType1());
  }
  ChangeType1(amount, limit);
  close->SetActive(false);
}

void LevelClock::ChangeType1(int value, TypeLevel1 type1) {
  if (type1 != level().typeLevel1) return;
  countValueViewT1_ += value;
  hud().ShowRemaining(countValueViewT1_);
}

// From 2 it shows 1, then 0, and ends on the third tick at -1. During candy the ticks go on but
// the count stands still.
engine::Routine LevelClock::CoolDownType1() {
  // The second that shows 0 is still played.
  while (true) {
    co_await engine::Seconds(1);
    if (!game().treats->isCandy()) countValueViewT1_ = --curType1_;
    if (curType1_ < 0) break;
    hud().ShowRemaining(curType1_);
    if (curType1_ == level().timeDelaySpawn) ShowClosingSign();
  }
  // With nobody left to send away, the end of the level has to be checked here.
  if (game().crowd->listCharOder().empty()) {
    game().referee->CheckEndOfLevel();
  } else {
    game().crowd->SendWaitingAway();
  }
}

}  // namespace zaffrin
