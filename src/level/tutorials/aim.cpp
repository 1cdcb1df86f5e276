/*
 * Turns an Aim into a spotlight, or into a tap on the station it names. Position does the lookup
 * for Find, stations first and customers after; Press repeats the station half and calls ClickMe.
 * List lookups go through Entry, so a missing target gives an empty Spotlight or no tap.
 */
#include "level/tutorials/aim.h"

#include <optional>

#include "level/customers/crowd.h"
#include "level/customers/customer.h"
#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/counters/fire_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/ingredient_button.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

using engine::Vec2;
using At = Aim::At;

/// Null when the list has no such entry.
auto* Entry(const auto& list, int index) {
  // For an empty list kLast becomes 0 - 1 = -1, which the range test below turns into null.
  if (index == Aim::kLast) index = static_cast<int>(list.size()) - 1;
  return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

std::optional<Vec2> Where(const auto* thing) { return thing ? std::optional(thing->WorldPosition()) : std::nullopt; }
std::optional<Vec2> FirstPlace(const auto* station) { return station ? Where(Entry(station->slots, 0)) : std::nullopt; }

auto* AutomaticCounter(int index) {
  const auto* machine = Entry(LevelPart::kitchen().kitchenAutoControls, index);
  // An automatic place lies two steps down: the machine, then its first counter. Either may be
  // absent.
  return machine ? Entry(machine->spaceKitchens, 0) : nullptr;
}

std::optional<Vec2> Position(const Aim& aim) {
  const KitchenManager& kitchen = LevelPart::kitchen();
  switch (aim.at) {
    case At::kNothing: return {};
    case At::kIngredient: return Where(Entry(kitchen.addOnToKitchenFires, aim.index));
    case At::kKitchenPlace: return FirstPlace(Entry(kitchen.kitchenFires, aim.index));
    case At::kCounterPlace: return FirstPlace(Entry(kitchen.spaceKitchenFireToOders, aim.index));
    case At::kAutomaticPlace: return FirstPlace(AutomaticCounter(aim.index));
    case At::kTopping: return Where(Entry(kitchen.addOnToSpaces, aim.index));
    case At::kHud: return LevelPart::hud().PlaceOf(aim.place, aim.index);
    case At::kCustomer:
    case At::kOrder:
    case At::kLike: break;
  }
  // Only the three customer aims get here; the other cases have returned.
  const Crowd& crowd = *LevelPart::game().crowd;
  const CharcterOder* customer = aim.at == At::kLike ? crowd.Newest() : Entry(crowd.listCharOder(), aim.index);
  // A customer whose bubble is hidden counts as absent, since all three aims take their position
  // from it.
  if (!customer || !customer->bubble().activeSelf()) return {};
  if (aim.at == At::kLike) return customer->bubble().LikePosition();
  const Vec2 order = customer->bubble().WorldPosition();
  // A kCustomer aim lies halfway between the two in x, at the order's height: order x 4 and
  // customer x 2 give 3.
  return aim.at == At::kOrder ? order : Vec2{(order.x + customer->WorldPosition().x) / 2, order.y};
}

}  // namespace

Spotlight Aim::Find() const {
  const std::optional<Vec2> pos = Position(*this);
  return pos ? Spotlight{*pos + offset, scale} : Spotlight();
}

void Aim::Press() const {
  const KitchenManager& kitchen = LevelPart::kitchen();
  // The trailing arguments let one helper serve both kinds: a station with places gets 0, the same
  // first place that Find points at, and the others are tapped without an index.
  const auto click = [](auto* station, auto... place) {
    if (station) station->ClickMe(place...);
  };
  switch (at) {
    case At::kIngredient: return click(Entry(kitchen.addOnToKitchenFires, index));
    case At::kKitchenPlace: return click(Entry(kitchen.kitchenFires, index), 0);
    case At::kCounterPlace: return click(Entry(kitchen.spaceKitchenFireToOders, index), 0);
    case At::kAutomaticPlace: return click(AutomaticCounter(index));
    case At::kTopping: return click(Entry(kitchen.addOnToSpaces, index));
    default: return;
  }
}

}  // namespace zaffrin
