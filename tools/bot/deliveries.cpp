/*
 * Turns the stations' ways of passing on food into deeds: the foods a deed gives, and a function
 * that tries it on a worktop and returns false when no place takes it. Building a deed looks up
 * the shown places and numbers them; running it later touches only the worktop and the dish
 * tables. Fire kitchens combine both halves, since loading one must know which foods FromFire will
 * deliver. Several deeds keep references to station lists, so the kitchen and the wiring must
 * outlive them.
 */
#include "bot/deliveries.h"

#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/counters/collecting_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/fire_slot.h"
#include "level/stations/ovens/topping_board.h"

namespace zaffrin::bot {
namespace {

using CookType = KitchenFireControl::CookType;

constexpr int kCountersOfAChoice = 3;

}  // namespace

// A holder's number is its index in the list. It is appended when first met and found again
// afterwards, so one holder keeps one number across all deeds.
int Deliveries::SpotOf(const DishHolder& holder) {
  auto& holders = wiring_.holders;
  if (std::ranges::count(holders, &holder) == 0) holders.push_back(&holder);
  return std::ranges::find(holders, &holder) - holders.begin();
}

Deed Deliveries::Turn(Spots places, const std::string& from, const std::string& to, int most) {
  const Dish before = dishes_.Of(from);
  const Dish after = dishes_.Of(to);
  // Only what is new counts as given: turning bread into bread with meat gives the meat. With
  // three matching places and a `most` of 2, two are turned; a single one is enough for success.
  return {dishes_.PartsOf(after) & ~dishes_.PartsOf(before), [=](Worktop& worktop) {
            int turned = 0;
            for (; turned < most; ++turned) {
              Spot* place = worktop.Await(places, [before](const Spot& spot) { return spot.dish == before; });
              if (!place) break;
              worktop.Put(*place, after);
            }
            return turned > 0;
          }};
}

Deed Deliveries::Turn(const SpaceKitchenFireToOder& counter, const std::string& from, const std::string& to) {
  return Turn(SpotsOf(counter.slots, counter.countSlot), from, to);
}

Deed Deliveries::Turn(const SpaceKitchenAuto& counter, const std::string& from, const std::string& to) {
  return Turn(SpotsOf(counter.slots), from, to);
}

Deed Deliveries::Grow(Spots places, const std::string& food, Growth growth) {
  return {dishes_.PartsOf(food),
          [places, growth, &dishes = dishes_, known = std::map<Dish, Dish>()](Worktop& worktop) mutable {
            const auto grown = [&](const Spot& spot) {
              const auto [entry, added] = known.try_emplace(spot.dish);
              // A refusal becomes the empty id, which is kNoDish, so it is remembered like any
              // other answer and the place is passed over.
              if (added) entry->second = dishes.Of(growth(dishes.Id(spot.dish)).value_or(""));
              return entry->second;
            };
            Spot* place = worktop.Await(places, [&](const Spot& spot) { return grown(spot) != kNoDish; });
            if (place) worktop.Put(*place, grown(*place));
            return place != nullptr;
          }};
}

Deliveries::Growth Deliveries::Collecting(const std::string& food, const Ids& order, const Ids* buildable) {
  // The order list, the buildable list and the menu are held by reference or pointer and must stay
  // alive as long as the deed. The food is copied.
  return [food, &order, buildable, &menu = kitchen_.idFoodOder](const std::string& dish) {
    Collection collection;
    for (const std::string& part : order) {
      // The parts already there are recognised by searching for their ids inside the dish id, then
      // the new food is added to that collection.
      if (dish.find(part) != dish.npos) collection.Add(part);
    }
    const std::optional<std::string> grown = collection.With(food, dish, order);
    return grown && (!buildable || IsBuildable(*grown, *buildable, menu)) ? grown : std::nullopt;
  };
}

Deed Deliveries::Loose(const Counters& counters, const std::string& food) {
  return FirstOf(ForShown(counters, [&](const SpaceKitchenFireToOder& counter) {
    const auto* bowls = dynamic_cast<const NewSpaceKitchenFireToOder*>(&counter);
    // A counter of another type collects nothing and adds an empty deed.
    if (!bowls) return FirstOf({});
    return Grow(SpotsOf(bowls->slots, bowls->countSlot), food,
                Collecting(food, bowls->listID, &bowls->objectRenderList));
  }));
}

Deed Deliveries::Colour(const NewAddOnToSpaceKitchenFireHalloween& button) {
  const auto* stand = dynamic_cast<const NewSpaceKitchenFireToOder*>(At(button.spaceKitchens, 0));
  if (!stand) return FirstOf({});
  // A colour needs a dish without one, and a decoration a dish with its own.
  Ids colours;
  for (const auto* other : kitchen_.node().GetAllInChildren<NewAddOnToSpaceKitchenFireHalloween>()) {
    const bool suits = (other->isColor || other->isWhite) && other->color.find(button.color) != std::string::npos;
    // For a colour button the list holds the foods of all the colour buttons, to rule out a second
    // colour. For a decoration it holds those colour or white foods whose `color` contains its
    // own.
    if (button.isColor ? other->isColor : suits) colours.push_back(other->baseFood);
  }
  const Growth collect = Collecting(button.baseFood, stand->listID, &stand->objectRenderList);
  return Grow(SpotsOf(stand->slots), button.baseFood, [=, &button](const std::string& dish) {
    const bool coloured = std::ranges::any_of(colours, [&](const auto& food) { return dish.find(food) != dish.npos; });
    // A white button skips the test. A colour goes on only if no listed food is there yet, and a
    // decoration only if one is.
    return button.isWhite || coloured != button.isColor ? collect(dish) : std::nullopt;
  });
}

Deed Deliveries::OntoPlates(const Plates& plates, const std::string& food, bool all) {
  return (all ? EachOf : FirstOf)(ForShown(plates, [&](const SpaceMultAddOnToCustomer& plate) {
    return Grow({SpotOf(plate)}, food, Collecting(food, plate.baseID, &plate.objRenderList));
  }));
}

// No list of buildable mixes is passed, so whatever the collection accepts is allowed.
Deed Deliveries::OntoBoard(const AddOnKitchenInstanceServe& board, const std::string& food) {
  return Grow({SpotOf(board)}, food, Collecting(food, board.baseID, nullptr));
}

// Plates take precedence over counters when the kitchen has any. Otherwise its settings decide
// whether the food fills every counter, goes to a group of them or to the first that takes it.
Deed Deliveries::FromFire(const KitchenFireControl& fire, const std::string& food, int choice) {
  const bool pot = fire.cookType == CookType::CanReplayCook;
  if (!fire.spaceMultAddOnToCustomer.empty()) {
    return OntoPlates(fire.spaceMultAddOnToCustomer, fire.baseFood, fire.AddOnAllSpace && !pot);
  }
  const std::string& onto = kitchen_.equipment().Kitchen(fire.baseKitchen).idAddon;
  // With no `onto` dish the counter's own base food appears on an empty place; otherwise the
  // cooked food is added to that base as a topping.
  const auto dish_on = [&](const SpaceKitchenFireToOder& counter) {
    return onto.empty() ? counter.baseFood : WithTopping(counter.baseFood, food);
  };
  if (fire.AddOnAllSpace && fire.cookType != CookType::CookSecond) {
    return EachOf(ForShown(fire.spaceKitchens, [&](const auto& counter) {
      // Up to countSlots places are turned on each counter, where the other branches turn one.
      return Turn(SpotsOf(counter.slots), onto, dish_on(counter), fire.countSlots);
    }));
  }
  const auto offer = [&](SpaceKitchenFireToOder& counter) {
    const bool collects = dynamic_cast<const NewSpaceKitchenFireToOder*>(&counter);
    return collects ? Loose({&counter}, food) : Turn(counter, onto, dish_on(counter));
  };
  // Counters are grouped in threes, one group for each choice: choice 0 starts at counter 0 and
  // choice 1 at counter 3.
  if (pot || (fire.isAll && fire.cookType == CookType::MustClean)) {
    Counters group;
    for (int i = 0; i < kCountersOfAChoice; ++i) {
      SpaceKitchenFireToOder* counter = At(fire.spaceKitchens, i + choice * kCountersOfAChoice);
      if (counter && fire.spaceKitchens[i]->activeSelf()) group.push_back(counter);
    }
    return EachOf(ForShown(group, offer));
  }
  return (fire.isAll ? EachOf : FirstOf)(ForShown(fire.spaceKitchens, offer));
}

Spots Deliveries::SlotsOf(const KitchenFireControl& fire) {
  // Where all slots work together only the first is listed, and it stands for the rest.
  return SpotsOf(fire.slots, fire.isAll || fire.cookType == CookType::CanReplayCook ? 1 : fire.slots.size());
}

Deed Deliveries::Load(const KitchenFireControl& fire, std::optional<int> choice) {
  const Equipment& equipment = kitchen_.equipment();
  // This type is loaded in two steps: the first food ends as kPrepared, and LoadSecond looks for
  // that stage.
  if (fire.cookType == CookType::CookSecond) {
    return Cook(SlotsOf(fire), dishes_.Of(fire.baseFood), equipment.Kitchen(fire.baseKitchen).timeFood1,
                dishes_.PartsOf(fire.baseFood), Stage::kPrepared);
  }
  // An empty choice never compares as greater or equal, so it passes this test unharmed. A choice
  // past the end is dropped, and the base food is cooked instead.
  if (fire.cookType != CookType::MustClean || choice >= std::ssize(fire.secondBaseFood)) choice.reset();
  const std::string& food = choice ? fire.secondBaseFood[*choice] : fire.baseFood;
  return Cook(SlotsOf(fire), dishes_.Of(food), equipment.CookTime(fire.baseKitchen),
              FromFire(fire, food, choice.value_or(0)).gives);
}

Deed Deliveries::LoadSecond(const KitchenFireControl& fire, int second) {
  if (second >= std::ssize(fire.secondBaseFood)) return FirstOf({});
  const Dish dish = dishes_.Of(WithTopping(fire.baseFood, fire.secondBaseFood[second]));
  const float seconds = kitchen_.equipment().CookTime(fire.baseKitchen);
  return {dishes_.PartsOf(fire.secondBaseFood[second]), [=, slots = SlotsOf(fire)](Worktop& worktop) {
            // The second food needs a slot that the first has already prepared, and restarts its
            // time with the kitchen's cook time.
            Spot* slot = worktop.Await(slots, [](const Spot& spot) { return spot.stage == Stage::kPrepared; });
            if (slot) worktop.Put(*slot, dish, seconds);
            return slot != nullptr;
          }};
}

Deed Deliveries::Stock(const SelfCookingKitchen& owner, int slot, Parts gives) {
  const SlotKitchenAuto* cooker = At(owner.slots, slot);
  if (!cooker || !cooker->activeInScene()) return FirstOf({});
  const int spot = SpotOf(*cooker);
  const float seconds = kitchen_.equipment().CookTime(owner.baseKitchen);
  return {gives | dishes_.PartsOf(owner.baseFood), [=, &batches = wiring_.batches](Worktop& worktop) {
            // A busy slot starts again only when it is done: with the clock at 2, readyAt at 5 and
            // 4 seconds of cooking, the new food is done at 9.
            const float done = std::max(worktop.clock, worktop.spots[spot].readyAt) + seconds;
            const auto fills = [&](const Batch& batch) { return batch.slot == spot && batch.Fill(worktop, done); };
            // Counting visits all batches, so every batch of this slot is filled; a search would
            // stop at the first.
            if (std::ranges::count_if(batches, fills) == 0) return false;
            // The slot is now ready at `done`, and the clock moves on to its former readyAt, the
            // moment of the tap: 5 in the example above.
            worktop.clock = std::max(worktop.clock, std::exchange(worktop.spots[spot].readyAt, done));
            return true;
          }};
}

}  // namespace zaffrin::bot
