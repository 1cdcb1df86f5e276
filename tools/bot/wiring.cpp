/*
 * Translates the kitchen's controls into data that a planner can try out: moves, outlets and
 * batches. Control handlers are first grouped into bindings, one per station and label.
 * WiringReader then picks a Read overload by the station's type, and that adds what the tap can do
 * as deeds, functions that change a worktop and report whether they did anything. Food that
 * kitchens make by themselves becomes batches, which are read before the taps.
 */
#include "bot/wiring.h"

#include "bot/deliveries.h"
#include "engine/widgets/control.h"
#include "level/stations/automatic/automatic_button.h"
#include "level/stations/automatic/automatic_counter.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/counters/collecting_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/fire_slot.h"
#include "level/stations/fire/ingredient_button.h"
#include "level/stations/ovens/oven.h"
#include "level/stations/ovens/topping_board.h"
#include "level/stations/ovens/warming_counter.h"
#include "level/stations/plates/multi_space_kitchen.h"

namespace zaffrin::bot {
namespace {

/// A handler of a station, and the controls that are bound to it.
struct Binding {
  const engine::Component* station;
  std::string label;
  std::string method;
  int index = 0;
  Controls controls;
};

std::vector<Binding> BindingsBelow(engine::Node& root) {
  std::vector<Binding> bindings;
  for (const engine::Control* control : root.GetAllInChildren<engine::Control>()) {
    for (const engine::Handler* handler : control->Handlers()) {
      for (const engine::Handler::Call& call : handler->calls) {
        // Stations that are inactive at this moment are left out for good, as the bindings are
        // collected only once.
        if (!call.target || !call.target->activeInScene()) continue;
        auto binding = std::ranges::find_if(bindings, [&](const Binding& known) {
          return known.station == call.target.get() && known.label == call.label;
        });
        if (binding == bindings.end()) {
          const std::string_view method = engine::Split(call.label, ":(").at(1);
          // Growing the vector invalidates the old iterator, so the one that `insert` returns is
          // used from here on.
          binding = bindings.insert(binding, {call.target.get(), call.label, std::string(method)});
          // Further controls with the same station and label only join the list; the index comes
          // from the first call.
          engine::Parse(call.argument, binding->index);
        }
        binding->controls.push_back(control);
      }
    }
  }
  return bindings;
}

/// Succeeds only where `deed` would, and all of `places` are empty.
Deed WhenEmpty(Spots places, Deed deed) {
  // Everything is captured by value, because the deed outlives this call. An empty list of places
  // counts as empty and lets the deed through.
  return {deed.gives, [=](Worktop& worktop) {
            const auto empty = [&](int place) { return worktop.spots[place].stage == Stage::kEmpty; };
            return std::ranges::all_of(places, empty) && deed.run(worktop);
          }};
}

Spots Reversed(Spots spots) { return {spots.rbegin(), spots.rend()}; }

/// Turns each binding into moves and outlets, by the kind of its station.
class WiringReader : Deliveries {
 public:
  WiringReader(KitchenManager& kitchen, Wiring& wiring)
      : Deliveries(kitchen, wiring), kitchen_(kitchen), wiring_(wiring) {}

  void ReadAll() {
    for (const auto& owner : kitchen_.kitchenAutoControls) ReadBatches(*owner);
    for (const auto& owner : kitchen_.kitchenAutoMultiSpaces) ReadBatches(*owner);
    // The result is dropped, so this is called for its effect alone.
    for (const auto& fire : kitchen_.kitchenFires) SpotsOf(fire->slots);
    for (Binding& binding : BindingsBelow(kitchen_.node())) {
      // Read, Add and Serves take the method, index and controls from `tap_`, so it has to be set
      // before ReadAs.
      tap_ = std::move(binding);
      // A kind comes before the kind that it is derived from.
      ReadAs<AddOnToKitchenFire, KitchenFireControl, NewAddOnToSpaceKitchenFireHalloween, NewAddOnToSpaceKitchenFire,
             AddOnToSpace, SpaceKitchenFireToOder, ServingCounter, AddOnToKitchenAuto, KitchenAutoControl,
             SpaceKitchenAuto, KitchenAutoMultiSpace, SpaceKitchenAUtoMulti, AddOnToSpaceMultiToCustomer,
             SpaceMultAddOnToCustomer, AddonToAddonKitchenInstanceServe, AddOnKitchenInstanceServe,
             KitchenFireInstanceServe>();
    }
  }

 private:
  using enum Move::Kind;
  using CookType = KitchenFireControl::CookType;

  template <class... Kinds>
  void ReadAs() {
    // Read returns nothing, so the comma supplies the `true` that stops the fold at the first
    // matching kind. A station of no listed kind is passed over.
    const auto read = [this](const auto* station) { return station && (Read(*station), true); };
    (read(dynamic_cast<const Kinds*>(tap_.station)) || ...);
  }

  // The controls are copied, as one binding may yield several moves.
  void Add(Move::Kind kind, Deed deed) { wiring_.moves.push_back({kind, tap_.controls, std::move(deed)}); }
  void Serves(Spots spots, bool discards) {
    // A tap on a whole counter is never marked as discarding, because it does not single out a
    // dish.
    if (!spots.empty()) wiring_.outlets.push_back({tap_.controls, spots, discards && spots.size() == 1});
  }

  template <class Counter>
  Deed Topping(const std::vector<engine::Ref<Counter>>& counters, const std::string& food, const Ids& onto,
               int indexBetween, std::string_view bonusId = {}) {
    return FirstOf(ForShown(counters, [&](const Counter& counter) {
      std::vector<Deed> tries;
      // The list is walked from its end: for the dishes a and b, the turn for b is put before the
      // one for a.
      for (const std::string& dish : onto | std::views::reverse) {
        tries.push_back(Turn(counter, dish, WithTopping(dish, food, indexBetween, bonusId)));
      }
      return FirstOf(std::move(tries));
    }));
  }

  /// A counter's own food goes onto the first dish of its list.
  template <class Source>
  Deed PassedOn(const Source& source, const Counters& counters) {
    // Adding the negated emptiness takes one entry from a filled list and none from an empty one,
    // so the range never runs past the end.
    return Topping(counters, source.baseFood,
                   {source.idAddOn.begin(), source.idAddOn.begin() + !source.idAddOn.empty()}, 0);
  }

  // Fire kitchens, their counters and toppings.

  void Read(const AddOnToKitchenFire& button) {
    Add(kCook, FirstOf(ForShown(button.kitchen, [&](const KitchenFireControl& fire) {
          // The bound method decides which use is made of the index: a choice for LoadSecond, an
          // argument for Load, or none at all.
          if (tap_.method == "ClickMe2") return LoadSecond(fire, tap_.index);
          return tap_.method == "Clickme3" ? Load(fire, tap_.index) : Load(fire);
        })));
  }

  void Read(const KitchenFireControl& fire) {
    const Spots slots = SlotsOf(fire);
    // A binding may name a slot that this kitchen does not have.
    if (tap_.index >= std::ssize(slots)) return;
    const Spots slot{slots[tap_.index]};
    const bool pot = fire.cookType == CookType::CanReplayCook;
    // One control may get both this move and an unloading one. WhenEmpty keeps them apart, as it
    // refuses once the slot holds something.
    if (pot || fire.isCanAddOn || tap_.method == "AddOnFood") Add(kCook, WhenEmpty(slot, Load(fire)));
    if (pot) {
      // A pot is none the emptier for a tap.
      const Deed ladle = FromFire(fire, fire.baseFood);
      // Unlike the unloading below, this does not go through Spend. It waits for the slot to be
      // full and takes a portion without using up the contents.
      return Add(kUnload, {ladle.gives, [=](Worktop& worktop) {
                             const auto full = [](const Spot& spot) { return spot.stage == Stage::kFull; };
                             return worktop.Await(slot, full) && ladle.run(worktop);
                           }});
    }
    if (fire.secondBaseFood.empty()) return Add(kUnload, Spend(slot, FromFire(fire, fire.baseFood)));
    // Each second food becomes an unloading move of its own on the same controls, tied to the dish
    // that must be in the slot. With `CookSecond` that dish is the base food with the second on
    // top, otherwise the second alone.
    for (int choice = 0; choice < std::ssize(fire.secondBaseFood); ++choice) {
      const std::string& second = fire.secondBaseFood[choice];
      const std::string food = fire.cookType == CookType::CookSecond ? WithTopping(fire.baseFood, second) : second;
      Add(kUnload, Spend(slot, FromFire(fire, food, choice), wiring_.dishes.Of(food)));
    }
  }

  void Read(const NewAddOnToSpaceKitchenFireHalloween& button) { Add(kAdd, Colour(button)); }
  void Read(const NewAddOnToSpaceKitchenFire& button) { Add(kAdd, Loose(button.spaceKitchens, button.baseFood)); }
  void Read(const AddOnToSpace& button) {
    const auto onto = [&](const auto& counters) {
      return Topping(counters, button.baseFood, button.idAddOn, button.indexBetween, button.bonusId);
    };
    // The second list is used only if the first is empty. Their counters differ in type, hence the
    // generic lambda.
    Add(kAdd, button.spaceKitchens.empty() ? onto(button.spaceKitchens1) : onto(button.spaceKitchens));
  }

  void Read(const SpaceKitchenFireToOder& counter) {
    if (tap_.method == "AddOnSpace") {
      Add(kPass, EachOf(ForShown(counter.slotspace, [&](SpaceKitchenFireToOder& next) {
            return Spend(Reversed(SpotsOf(counter.slots)), PassedOn(counter, {&next}));
          })));
    } else if (tap_.method == "AddOnSpaceMuti") {
      // The cast is unchecked and rests on this method being bound to a counter of the derived
      // type.
      const Plates& plates = static_cast<const NewSpaceKitchenFireToOder&>(counter).spaceMultAddOnToCustomers;
      Add(kPass, Spend(SpotsOf(counter.slots, 1), OntoPlates(plates, counter.baseFood)));
    } else {
      Read(static_cast<const ServingCounter&>(counter));
    }
  }

  void Read(const ServingCounter& counter) {
    const DishPlace* place = At(counter.slots, tap_.index);
    // With no place at the index, the tap is for the whole counter, limited to its slot count. A
    // tap on a single place concerns that one alone, and an inactive place gives no outlet.
    if (!place) return Serves(SpotsOf(counter.slots, counter.countSlot), /*discards=*/false);
    if (place->activeInScene()) Serves({SpotOf(*place)}, /*discards=*/true);
  }

  // Automatic kitchens.

  Spots PlacesOf(const KitchenAutoControl& owner) {
    Spots places;
    for (const auto& counter : owner.spaceKitchens)
      std::ranges::copy(SpotsOf(counter->slots), std::back_inserter(places));
    return places;
  }

  void ReadBatches(const KitchenAutoControl& owner) {
    const Spots slots = SpotsOf(owner.slots);
    // With `AddOnPriority` every slot may fill any place, one portion at a time. Otherwise slot i
    // belongs to counter i and fills it. For two slots and two counters of three places, that is
    // one portion among six places, or three portions among three.
    for (size_t i = 0; i < slots.size() && (owner.AddOnPriority || i < owner.spaceKitchens.size()); ++i) {
      const Spots places = owner.AddOnPriority ? PlacesOf(owner) : SpotsOf(owner.spaceKitchens[i]->slots);
      const int portions = owner.AddOnPriority ? 1 : places.size();
      wiring_.batches.push_back({slots[i], places, portions, wiring_.dishes.Of(owner.baseFood)});
    }
  }

  Deed HandedOut(const SpaceKitchenAuto& store) {
    // Food goes on to further counters if there are some, and otherwise into a fire kitchen.
    if (!store.slotspace.empty()) return Loose(store.slotspace, store.baseFood);
    return FirstOf(ForShown(store.kitchenFireControl, [&](const auto& fire) { return Load(fire); }));
  }

  void Read(const AddOnToKitchenAuto& button) {
    Add(kStock, FirstOf(ForShown(button.kitchen, [&](const auto& owner) { return Stock(owner, 0, 0); })));
  }

  void Read(const KitchenAutoControl& owner) {
    const SpaceKitchenAuto& store = *owner.spaceKitchens.front();
    const Deed use = HandedOut(store);
    std::vector<Deed> starts;
    // The deed is told what the food is good for later, as otherwise a search for a dish would not
    // see that stocking helps it.
    for (int slot = 0; slot < owner.countSlots; ++slot) starts.push_back(Stock(owner, slot, use.gives));
    // With a limit, nothing starts until all counters are empty. Without one, the list of places
    // is empty and the condition always holds.
    Add(kStock, WhenEmpty(owner.isLimit ? PlacesOf(owner) : Spots(), EachOf(std::move(starts))));
    // The same tap also hands out what is in store, which is a separate move because it applies
    // when the places are not empty.
    if (owner.isLimit) Add(store.slotspace.empty() ? kCook : kPass, Spend(PlacesOf(owner), use));
  }

  void Read(const SpaceKitchenAuto& counter) {
    const Spots places = SpotsOf(counter.slots);
    // A counter that feeds no other one is where customers are served.
    if (counter.slotspace.empty()) return Serves(places, counter.canTrash);
    if (tap_.method == "AddOnSpace") {
      std::vector<Deed> pairs;
      // Place i feeds counter i. Surplus places or counters have no partner and are skipped.
      for (size_t i = 0; i < std::min(places.size(), counter.slotspace.size()); ++i) {
        pairs.push_back(Spend({places[i]}, PassedOn(counter, {counter.slotspace[i]})));
      }
      return Add(kPass, FirstOf(std::move(pairs)));
    }
    const Deed feed = Spend(places, counter.idAddOn.empty() ? Loose(counter.slotspace, counter.baseFood)
                                                            : Topping(counter.slotspace, counter.baseFood,
                                                                      counter.idAddOn, counter.indexBetween));
    const auto* owner = counter.node().GetInParents<SelfCookingKitchen>();
    const Deed restock = owner && !counter.autoAddon ? Stock(*owner, counter.indexSlot, 0) : FirstOf({});
    // Feeding and restocking are one tap. It counts as done once the feeding works, whatever comes
    // of the restock. If feeding ends at 1.0 and restocking moves the clock to 1.5, the worktop
    // goes on from 1.0.
    Add(kPass, {feed.gives, [=](Worktop& worktop) {
                  if (!feed.run(worktop)) return false;
                  const float clock = worktop.clock;  // nobody waits for the slot to start again
                  restock.run(worktop);
                  worktop.clock = clock;
                  return true;
                }});
  }

  // Multi-space kitchens and plates.

  void ReadBatches(const KitchenAutoMultiSpace& owner) {
    for (int slot : SpotsOf(owner.slots)) {
      for (const auto& counter : owner.spaceKitchens) {
        // Each pair of slot and counter is a batch, so several share one slot. The counter's bonus
        // id makes the dish differ from counter to counter.
        wiring_.batches.push_back({slot, SpotsOf(counter->slots), kitchen_.equipment().Slots(owner.baseKitchen),
                                   wiring_.dishes.Of(owner.baseFood + counter->idBonus)});
      }
    }
  }

  Deed Plated(const SpaceKitchenAUtoMulti& counter) {
    return Spend(Reversed(SpotsOf(counter.slots)), OntoPlates(counter.spaceMultAddOnToCustomers, counter.baseFood));
  }

  void Read(const KitchenAutoMultiSpace& owner) {
    const SpaceKitchenAUtoMulti* counter = At(owner.spaceKitchens, tap_.index);
    if (!counter) return;
    const Parts fried = counter->kitchenFire ? Load(*counter->kitchenFire).gives : 0;
    // Stocking helps both dishes that use the food as it is and those that need it fried.
    const Parts gives = fried | wiring_.dishes.PartsOf(counter->baseFood);
    Add(kStock, WhenEmpty(SpotsOf(counter->slots), Stock(owner, tap_.index, gives)));
    const Deed plated = Plated(*counter);
    Add(kPass, {plated.gives, [plated, slots = SpotsOf(owner.slots, 1)](Worktop& worktop) {
                  // Any contents will do, since Eyes::Look blanks the dish and stage of a batch's
                  // slot and keeps only its time.
                  return worktop.Await(slots, [](const Spot&) { return true; }) && plated.run(worktop);
                }});
  }

  void Read(const SpaceKitchenAUtoMulti& counter) {
    if (tap_.method == "AddOnSpaceMuti") {
      Add(kPass, Plated(counter));
    } else if (tap_.method == "AddOnSpace") {
      Add(kPass, Spend(SpotsOf(counter.slots, counter.slotspace.size()), PassedOn(counter, counter.slotspace)));
    } else if (tap_.method == "AddOnKitchenFire") {
      // The binding can exist without a fire kitchen to feed, and then there is no move.
      if (counter.kitchenFire) Add(kCook, Spend(SpotsOf(counter.slots), Load(*counter.kitchenFire)));
    } else {
      Serves(SpotsOf(counter.slots), /*discards=*/false);
    }
  }

  void Read(const AddOnToSpaceMultiToCustomer& button) {
    Add(kAdd, OntoPlates(button.spaceMultAddOnToCustomers, button.baseFood));
  }
  void Read(const SpaceMultAddOnToCustomer& plate) { Serves({SpotOf(plate)}, /*discards=*/true); }

  // Ovens.

  void Read(const AddonToAddonKitchenInstanceServe& button) {
    Add(kAdd, OntoBoard(*button.addOnKitchenInstance, button.baseFood));
  }

  /// Moves the dish of `source`, whatever it is, to the first empty one of `targets`.
  static Deed Slide(int source, Spots targets, float seconds, Parts gives) {
    // The dish is only known when the deed runs, so the caller has to say what the move gives.
    // Without a free target the deed fails.
    return Spend({source}, {gives, [=](Worktop& worktop) {
                              Spot* target =
                                  worktop.Await(targets, [](const Spot& spot) { return spot.dish == kNoDish; });
                              if (target) worktop.Put(*target, worktop.spots[source].dish, seconds);
                              return target != nullptr;
                            }});
  }

  void Read(const AddOnKitchenInstanceServe& board) {
    // The board may hold any of its toppings when it goes into the oven, so the move is offered
    // for dishes with at least one of them.
    const Parts toppings = wiring_.dishes.PartsOf(JoinParts(board.baseID));
    Add(kCook, FirstOf(ForShown(board.kitchenFireInstanceServes, [&](const KitchenFireInstanceServe& oven) {
          return Slide(SpotOf(board), SpotsOf(oven.slots), kitchen_.equipment().CookTime(oven.baseKitchen), toppings);
        })));
  }

  void Read(const KitchenFireInstanceServe& oven) {
    const auto* slot = At(oven.slots, tap_.index);
    // A missing or inactive slot can neither be served from nor emptied.
    if (!slot || !slot->activeInScene()) return;
    Serves({SpotOf(*slot)}, /*discards=*/false);
    // Parking gives nothing to a dish. It only saves one from burning.
    Add(kUnload, FirstOf(ForShown(oven.spaceKitchens, [&](const SpaceKitchenInstanceServe& warmer) {
          // As this gives 0, RecipeSearch leaves it out of every plan.
          return Slide(SpotOf(*slot), SpotsOf(warmer.slots), 0, 0);
        })));
  }

  KitchenManager& kitchen_;
  Wiring& wiring_;
  Binding tap_;  // the one being read
};

}  // namespace

bool Batch::Fill(Worktop& worktop, float readyAt) const {
  int filled = 0;
  for (int index : places) {
    Spot& place = worktop.spots[index];
    // Places in use are passed over. With two portions and the first of four places taken, the
    // second and third are filled. Portions that find no place are dropped.
    if (place.stage != Stage::kEmpty || filled == portions) continue;
    // The moment is turned into a duration from the worktop's clock, which is what Put expects.
    worktop.Put(place, dish, readyAt - worktop.clock);
    ++filled;
  }
  return filled > 0;
}

// The reader is gone when this returns, but the deeds live on in the moves. The lambdas built here
// therefore hold copies and must not use the reader's members.
Wiring::Wiring(KitchenManager& kitchen) { WiringReader(kitchen, *this).ReadAll(); }

}  // namespace zaffrin::bot
