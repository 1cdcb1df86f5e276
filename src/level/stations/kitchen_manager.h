#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "level/stations/dish/restaurant_art.h"
#include "level/stations/equipment.h"
#include "level/stations/station_host.h"

namespace zaffrin {

class AddOnKitchenInstanceServe;
class AddOnToKitchenAuto;
class AddOnToKitchenFire;
class AddOnToSpace;
class AddOnToSpaceMultiToCustomer;
class AddonToAddonKitchenInstanceServe;
class KitchenAutoControl;
class KitchenAutoMultiSpace;
class KitchenFireControl;
class KitchenFireInstanceServe;
class SpaceKitchenFireToOder;
class SpaceKitchenInstanceServe;
class SpaceMultAddOnToCustomer;
class TrashBin;

/// The station registry of a restaurant. It finds the stations below its node, starts them in a fixed order, passes the
/// boosters on to them, and makes the visuals of dishes. It also holds the menu and the customers' spots.
class KitchenManager : public engine::Component {
  ENGINE_COMPONENT(KitchenManager);

  template <class T>
  using List = std::vector<engine::Ref<T>>;

  /// Starts the stations for a level, once.
  void Init(StationTables tables, engine::Ref<StationHost> host);
  /// Only shows the stations at their looks, deaf to taps. The upgrade scene calls it again after each purchase.
  void Display(StationTables tables);

  /// Applies the boosters that are on at the level's start.
  void CheckItemBoot();
  /// Applies a booster that the host has just switched on.
  void ApplyBooster(Booster booster);
  /// Auto serving for a customer who has just arrived: the first station that holds `gid` serves it.
  bool CheckFoodOnNewSyn(const std::string& gid);
  /// The second chance: burnt food vanishes, and cooked food gets its burn delay anew.
  void ClearBurnt();

  /// A pooled visual of a finished dish, at the origin of `parent`.
  FoodRender& MakeDish(const std::string& id, engine::Node& parent);
  void ShowInstantCook(engine::Node& place);
  /// The sounds that point out new stations: the new-food fanfare, and the upgrade sound of a plate's topping button.
  enum class Fanfare { kNewFood, kUpgrade };
  /// Sounds a fanfare, once a level however many new stations ask for it.
  void Announce(Fanfare fanfare);

  Equipment& equipment() { return equipment_; }
  bool IsInLevel() const { return static_cast<bool>(host_); }
  StationHost& host() const { return *host_; }

  /// The id of the restaurant's tables.
  std::string restaurant;
  /// The menu, which orders index.
  std::vector<std::string> idFoodOder;
  RestaurantArt art;
  /// The parts that lift the layers stacked after them.
  std::vector<PartRise> rise;

  // The stations of each kind, in the order of the restaurant's file.
  List<KitchenFireControl> kitchenFires;
  List<AddOnToKitchenFire> addOnToKitchenFires;
  List<SpaceKitchenFireToOder> spaceKitchenFireToOders;
  List<AddOnToSpace> addOnToSpaces;
  List<KitchenAutoControl> kitchenAutoControls;
  List<AddOnToKitchenAuto> addOnToKitchenAutos;
  List<KitchenAutoMultiSpace> kitchenAutoMultiSpaces;
  List<KitchenFireInstanceServe> kitchenFireInstanceServes;
  List<SpaceKitchenInstanceServe> spaceKitchenInstanceServes;
  List<AddOnKitchenInstanceServe> addOnKitchenInstanceServes;
  List<AddonToAddonKitchenInstanceServe> addonToAddonKitchenInstanceServes;
  List<SpaceMultAddOnToCustomer> spaceMultAddOnToCustomers;
  List<AddOnToSpaceMultiToCustomer> addOnToSpaceMultiToCustomers;

  /// The parent of the customers' figures, between the backdrop and the counter.
  engine::Ref<engine::Node> customers;
  /// The free spots at the counter; a customer takes its own out while it stands there.
  List<engine::Node> listPosition;
  /// Where customers enter and leave.
  List<engine::Node> posClamp;
  engine::Ref<engine::Node> posTip;
  /// The parent of bars, effects and flying dishes, above every station.
  engine::Ref<engine::Node> effects;
  /// The template of the carrier that brings an auto-served dish.
  engine::Ref<engine::Node> autoObj;
  engine::Ref<TrashBin> trash;
  /// Whether this level has had its one reminder to throw burnt food away.
  bool notiFire = false;

 private:
  void OnBound() override;
  void StartStations(StationTables tables);

  engine::Ref<engine::Node> dishObj_;
  engine::Ref<engine::Node> instaCook;

  Equipment equipment_;
  engine::Ref<StationHost> host_;
  std::set<Fanfare> announced_;
};

}  // namespace zaffrin
