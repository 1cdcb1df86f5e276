/*
 * Brings together a random idle figure, a random free spot and an order from the queue, until the
 * clock's count runs out. GenMap is the steady loop; ScriptedArrival sends one customer with the
 * first order and then continues into it. A lesson's customer is placed directly, without a
 * routine.
 */
#include "level/flow/spawner.h"

#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/flow/level_clock.h"
#include "level/stations/kitchen_manager.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

constexpr double kRetrySeconds = 0.2;
/// Nobody sets out with this many seconds left, or fewer.
constexpr int kLastOrdersSeconds = 5;

// The list must not be empty, as AnyOf dereferences the pick; callers check HasRoom first.
int AnyIndex(const auto& list) { return platform::RandomInt(0, static_cast<int>(list.size())); }
auto& AnyOf(const auto& list) { return *list[AnyIndex(list)]; }

}  // namespace

ENGINE_DESCRIBE(Spawner) {}

void Spawner::Restart(engine::Routine arrivals) {
  Stop();
  StartRoutine(std::move(arrivals));
}

bool Spawner::HasRoom() { return !game().crowd->character().empty() && !kitchen().listPosition.empty(); }

std::vector<int> Spawner::TakeOrder(int index) {
  // Refilling first makes index 0 valid whenever the level has orders.
  if (listOderChar.empty()) RefillQueue();
  std::vector<int> order = std::move(listOderChar[index].value);
  listOderChar.erase(listOderChar.begin() + index);
  return order;
}

engine::Routine Spawner::GenMap(double delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  LevelClock& clock = *game().clock;
  while (clock.curType1() > 0) {
    if (listOderChar.empty() || !HasRoom()) {
      if (listOderChar.empty()) RefillQueue();
      co_await engine::Seconds(kRetrySeconds);
      continue;
    }
    // With 6 seconds left a customer may still set out; at 5 this chain ends, and only a new start
    // brings more.
    if (clock.IsTimed() && clock.curType1() <= kLastOrdersSeconds) break;

    // There is no wait between the HasRoom test and these picks, so both lists still have an
    // entry.
    engine::Node& spot = AnyOf(kitchen().listPosition);
    CharcterOder& figure = AnyOf(game().crowd->character());
    figure.Init(TakeOrder(AnyIndex(listOderChar)), spot);
    // Only a level limited by customers counts arrivals here; in a timed one the clock does the
    // counting.
    if (!clock.IsTimed()) {
      clock.CountArrival();
      if (listOderChar.empty()) clock.ShowClosingSign();
    }
    co_await engine::Seconds(level().timeDelaySpawn);
  }
}

engine::Routine Spawner::ScriptedArrival() {
  co_await engine::Seconds(level().timeFirtDelaySpawn);
  // Without room the scripted customer is skipped, and its order stays in the queue for the loop.
  if (HasRoom()) {
    game().clock->CountArrival();
    CharcterOder& figure = AnyOf(game().crowd->character());
    figure.Init(TakeOrder(0), AnyOf(kitchen().listPosition));
  }
  co_await GenMap(level().timeDelaySpawn);
}

void Spawner::PlaceTutorialCustomer(float patience, std::optional<int> spot) {
  if (!HasRoom()) return;
  game().clock->CountArrival();
  CharcterOder& figure = AnyOf(game().crowd->character());
  const auto& free = kitchen().listPosition;
  // With two free spots, a `spot` of 1 takes the second, while 2 falls back on a random one.
  figure.InitTuotial(TakeOrder(0), spot && *spot < std::ssize(free) ? *free[*spot] : AnyOf(free), patience);
}

}  // namespace zaffrin
