/*
 * Builds deeds that nest: one that spends a source runs another that may fill a slot. Each wait
 * may move the worktop's clock on, and what runs later starts from that time.
 */
#include "bot/worktop.h"

#include <algorithm>

namespace zaffrin::bot {
namespace {

Parts GivenBy(const std::vector<Deed>& deeds) {
  Parts gives = 0;
  for (const Deed& deed : deeds) gives |= deed.gives;
  return gives;
}

}  // namespace

void Worktop::Put(Spot& spot, Dish dish, float seconds, Stage stage) {
  // Has to come before the overwrite, which loses the old dish. Later puts leave the first change
  // alone.
  if (!made) made = {spot.dish, dish};
  spot = {dish, stage, clock + seconds};
}

Deed FirstOf(std::vector<Deed> deeds) {
  return {GivenBy(deeds), [deeds](Worktop& worktop) {
            return std::ranges::any_of(deeds, [&](const Deed& deed) { return deed.run(worktop); });
          }};
}

Deed EachOf(std::vector<Deed> deeds) {
  return {GivenBy(deeds), [deeds](Worktop& worktop) {
            // Counting visits every deed, where any_of would stop at the first success.
            return std::ranges::count_if(deeds, [&](const Deed& deed) { return deed.run(worktop); }) > 0;
          }};
}

Deed Spend(Spots sources, Deed use, Dish dish) {
  return {use.gives, [=](Worktop& worktop) {
            Spot* source = worktop.Await(sources, [dish](const Spot& spot) {
              return spot.stage == Stage::kFull && (dish == kNoDish || spot.dish == dish);
            });
            if (!source || !use.run(worktop)) return false;
            // Emptied only once the use has succeeded, so the source cannot double as the empty
            // slot that the use looks for.
            worktop.Clear(*source);
            return true;
          }};
}

Deed Cook(Spots slots, Dish dish, float seconds, Parts gives, Stage stage) {
  return {gives, [=](Worktop& worktop) {
            Spot* slot = worktop.Await(slots, [](const Spot& spot) { return spot.stage == Stage::kEmpty; });
            // With the clock moved to 4, 6 seconds of cooking give a readyAt of 10.
            if (slot) worktop.Put(*slot, dish, seconds, stage);
            return slot != nullptr;
          }};
}

}  // namespace zaffrin::bot
