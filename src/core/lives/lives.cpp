/*
 * Keeps the count of lives up to date without a timer, by working out on demand how many have
 * arrived since the stored due time. Queries and changes go through CaughtUp, which writes its
 * result straight into the save.
 */
#include "core/lives/lives.h"

#include <algorithm>

#include "core/save/save_hooks.h"
#include "core/save/user_data.h"

namespace zaffrin::Lives {
namespace {

// References into the save, so that one calculation serves both hearts and stamina.
struct Counter {
  int& lives;
  std::string& next_life;
};

Counter OfOpenMap() {
  PublicData& player = Player();
  if (User().useHeartEvent) return {player.staminaEvent.stamina, player.staminaEvent.time_unheart};
  return {player.heart, player.timeunheart};
}

Counter CaughtUp() {
  const Counter counter = OfOpenMap();
  const std::optional<Time> due = ConvertTime(counter.next_life);
  if (!due || Unlimited()) {
    counter.lives = kMaxHearts;
  } else if (counter.lives < kMaxHearts && *due <= Now()) {
    const TimeSpan cooldown = HeartCooldown();
    // The due life itself is the extra 1. With a 30-minute cooldown, a life due at 10:00 and the
    // time 11:10, 70 / 30 + 1 gives 3 lives, and the next is due at 11:30.
    const auto arrived = std::min<TimeSpan::rep>((Now() - *due) / cooldown + 1, kMaxHearts);
    counter.lives += static_cast<int>(arrived);
    counter.next_life = TimeToString(*due + arrived * cooldown);
  }
  if (counter.lives >= kMaxHearts) {
    counter.lives = kMaxHearts;
    counter.next_life = TimeToString(Now());
  }
  return counter;
}

}  // namespace

int Count() { return CaughtUp().lives; }

bool Full() { return Count() >= kMaxHearts; }

// It must not call CaughtUp, which itself asks this.
bool Unlimited() { return !User().useHeartEvent && User().HasUnlimitedHearts(); }

TimeSpan UntilNext() { return TimeLeft(CaughtUp().next_life); }

void Add(int lives) {
  CaughtUp().lives += lives;
  // The second pass trims any excess over the maximum and resets the due time.
  CaughtUp();
}

void Spend() {
  // Spending restarts the wait, which would lose a life that arrived during the level.
  CaughtUp();
  User().useHeartEvent ? User().ChangeHeartEvent() : User().ChangeHeart();
}

}  // namespace zaffrin::Lives
