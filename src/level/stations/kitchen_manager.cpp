/*
 * Collects a restaurant's stations from the node tree, starts them and passes level-wide events on
 * to them. OnBound fills the lists, which Init or Display then need to start the stations with a
 * fresh Equipment. After that, boosters, newly wanted foods and the clearing of burnt food are
 * spread over the lists, mostly to stations that are shown. It also hands out pooled dishes and
 * effects, and keeps track of which fanfares have sounded.
 */
#include "level/stations/kitchen_manager.h"

#include "core/audio/audio_controller.h"
#include "core/tables/base_data_all.h"
#include "level/stations/automatic/automatic_button.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/counters/fire_counter.h"
#include "level/stations/counters/topping_button.h"
#include "level/stations/dish/food_render.h"
#include "level/stations/fire/fire_kitchen.h"
#include "level/stations/fire/ingredient_button.h"
#include "level/stations/ovens/oven.h"
#include "level/stations/ovens/topping_board.h"
#include "level/stations/ovens/warming_counter.h"
#include "level/stations/plates/multi_space_kitchen.h"
#include "level/stations/plates/plate.h"
#include "level/stations/widgets/station_look.h"
#include "level/stations/widgets/trash_bin.h"

namespace zaffrin {
namespace {

template <class T>
void Gather(engine::Node& root, KitchenManager::List<T>& stations) {
  // The list is replaced and not extended, so binding again leaves no duplicates.
  const std::vector<T*> found = root.GetAllInChildren<T>();
  stations.assign(found.begin(), found.end());
}

/// Calls `act` on each station, list by list.
void ForEach(auto act, const auto&... lists) { (std::ranges::for_each(lists, act), ...); }

}  // namespace

ENGINE_DESCRIBE(KitchenManager) {
  FIELD(restaurant);
  FIELD(idFoodOder);
  FIELD(art);
  FIELD(customers);
  FIELD(listPosition);
  FIELD(posClamp);
  FIELD(posTip);
  FIELD(effects);
  FIELD(autoObj);
  FIELD(trash);
  FIELD(dishObj_);
  FIELD(instaCook);
  OPTIONAL(rise);
}

void KitchenManager::OnBound() {
  [this](auto&... lists) {
    (Gather(node(), lists), ...);
  }(kitchenFires, addOnToKitchenFires, spaceKitchenFireToOders, addOnToSpaces, kitchenAutoControls, addOnToKitchenAutos,
    kitchenAutoMultiSpaces, kitchenFireInstanceServes, spaceKitchenInstanceServes, addOnKitchenInstanceServes,
    addonToAddonKitchenInstanceServes, spaceMultAddOnToCustomers, addOnToSpaceMultiToCustomers);
  // Checked once at binding, so a missing picture is reported before any customer orders the dish.
  // At most one part is named for each dish.
  for (const std::string& dish : idFoodOder) {
    if (const auto part = art.UndrawnPart(dish)) {
      engine::ReportProblem(node().source(), fmt::format("part \"{}\" of dish \"{}\" has no picture", *part, dish));
    }
  }
}

void KitchenManager::Init(StationTables tables, engine::Ref<StationHost> host) {
  // The host is set before the stations start, so that it is there if they ask for it.
  host_ = host;
  StartStations(std::move(tables));
}

void KitchenManager::Display(StationTables tables) {
  // Shows the restaurant without play: the stations start as usual, but their buttons don't
  // respond and no host is set.
  for (StationPart* part : node().GetAllInChildren<StationPart>()) {
    if (auto* button = part->node().Get<engine::Button>()) button->SetInteractable(false);
  }
  StartStations(std::move(tables));
}

void KitchenManager::StartStations(StationTables tables) {
  const ListBaseUpgrade* records = Tables().FindRestaurant(restaurant);
  // With an unknown restaurant no station is started, since none would have figures to work with.
  if (!records) return engine::ReportProblem(node().source(), fmt::format("no restaurant \"{}\"", restaurant));
  // This must come before the stations start, because they read their levels and counts from it. A
  // new object also forgets the slots taken in an earlier start.
  equipment_ = Equipment(*records, std::move(tables), node().source());

  for (StationLook* look : node().GetAllInChildren<StationLook>()) look->Init();
  // The order is part of the rules: stations that share an id take its slots as they start, so an
  // earlier list is served first when there are too few.
  ForEach([](const auto& station) { station->Init(); }, kitchenFires, spaceMultAddOnToCustomers,
          addOnToSpaceMultiToCustomers, addOnToKitchenFires, spaceKitchenFireToOders, addOnToSpaces,
          kitchenAutoControls, kitchenAutoMultiSpaces, addOnToKitchenAutos, kitchenFireInstanceServes,
          spaceKitchenInstanceServes, addOnKitchenInstanceServes, addonToAddonKitchenInstanceServes);
}

void KitchenManager::CheckItemBoot() {
  // These boosters act once on the stations, so those already on have to be applied here. The
  // others need no call, as ApplyBooster shows.
  for (Booster booster : {Booster::kBurnProofer, Booster::kPriceDoubler, Booster::kAutoServing}) {
    if (host().IsBoosterOn(booster)) ApplyBooster(booster);
  }
}

void KitchenManager::ApplyBooster(Booster booster) {
  const auto on_shown = [](auto apply, const auto&... lists) {
    // Hidden stations are left out. The empty `void()` only gives both branches the same type.
    ForEach([&](const auto& station) { station->activeSelf() ? apply(*station) : void(); }, lists...);
  };
  switch (booster) {
    case Booster::kBurnProofer:
      return on_shown([](auto& kitchen) { kitchen.ActiveBoot1(); }, kitchenFires, kitchenFireInstanceServes);
    case Booster::kPriceDoubler:
      return on_shown([](auto& kitchen) { kitchen.ActiveBoot2(); }, kitchenFires, kitchenFireInstanceServes);
    case Booster::kAutoServing:
      // A fire kitchen passes this on to its own counters, so calling those here as well would
      // reach them twice.
      on_shown([](auto& kitchen) { kitchen.ActiveBoot4(); }, kitchenFires);
      // As in `CheckFoodOnNewSyn`: without fire kitchens, the counters are reached directly.
      if (kitchenFires.empty()) on_shown([](auto& counter) { counter.CheckInstaCookStart(); }, spaceKitchenFireToOders);
      on_shown([](auto& kitchen) { kitchen.ActiveBoots4(); }, kitchenAutoControls, kitchenAutoMultiSpaces);
      return on_shown([](auto& oven) { oven.ActiveBoot4(); }, kitchenFireInstanceServes);
    case Booster::kCrazyCombo:
    case Booster::kInstantCook: return;  // Cooking slots ask for instant cook at every step.
  }
}

bool KitchenManager::CheckFoodOnNewSyn(const std::string& gid) {
  const auto serves = [&](const auto& stations) {
    // The search ends at the first station that says yes, here and across the lists below. Their
    // order is therefore the order of preference, and later stations are not asked.
    return std::ranges::any_of(
        stations, [&](const auto& station) { return station->activeSelf() && station->CheckFoodOnNewSyn(gid); });
  };
  // Counters are reached through their kitchens, unless the restaurant has none.
  return (kitchenFires.empty() ? serves(spaceKitchenFireToOders) : serves(kitchenFires)) ||
         serves(kitchenAutoControls) || serves(kitchenAutoMultiSpaces) || serves(kitchenFireInstanceServes) ||
         serves(spaceMultAddOnToCustomers);
}

void KitchenManager::ClearBurnt() {
  // Unlike the boosters, this reaches hidden kitchens too.
  ForEach([](const auto& kitchen) { kitchen->ClearMe(); }, kitchenFires, kitchenFireInstanceServes);
}

FoodRender& KitchenManager::MakeDish(const std::string& id, engine::Node& parent) {
  FoodRender& dish = *BaseDataAll::instance->Pool(*dishObj_, parent).Get<FoodRender>();
  // Runs for each dish taken from the pool, so that a reused object is set up for its new id.
  dish.Init(*this, id);
  return dish;
}

void KitchenManager::ShowInstantCook(engine::Node& place) {
  engine::Node& effect = BaseDataAll::instance->Pool(*instaCook, *effects);
  effect.SetWorldPosition(place.WorldPosition());
  auto& animator = *effect.Get<engine::Animator>();
  // The effect goes back to the pool when its clip ends. The callback runs after this function has
  // returned, so it keeps its own Ref to the node.
  animator.WhenClipEnds([effect = engine::Ref<engine::Node>(&effect)] { BaseDataAll::instance->DePool(*effect); });
}

void KitchenManager::Announce(Fanfare fanfare) {
  // The insert succeeds only the first time, so however many stations ask for the same fanfare, it
  // sounds once for this manager.
  if (!announced_.insert(fanfare).second) return;
  AudioController& audio = *AudioController::instance;
  fanfare == Fanfare::kUpgrade ? audio.ClickUpgrade() : audio.NewFood();
}

}  // namespace zaffrin
