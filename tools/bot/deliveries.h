#pragma once

#include <ranges>
#include <string>

#include "bot/wiring.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/plates/plate.h"

namespace zaffrin {
class NewAddOnToSpaceKitchenFireHalloween;
class PortionCounter;
class SelfCookingKitchen;
class SpaceKitchenAuto;
}  // namespace zaffrin

namespace zaffrin::bot {

/// The deed of each station that is shown.
template <class Station, class Make>
std::vector<Deed> ForShown(const std::vector<engine::Ref<Station>>& stations, Make make) {
  std::vector<Deed> deeds;
  for (const auto& station : stations) {
    if (station->activeInScene()) deeds.push_back(make(*station));
  }
  return deeds;
}

/// The ways in which food arrives at a station, as deeds. Each follows that station's own choice of a place.
class Deliveries {
 public:
  using Counters = std::vector<engine::Ref<SpaceKitchenFireToOder>>;
  using Ids = std::vector<std::string>;

  Deliveries(KitchenManager& kitchen, Wiring& wiring) : kitchen_(kitchen), wiring_(wiring), dishes_(wiring.dishes) {}

  int SpotOf(const DishHolder& holder);
  /// Those of the first `count` that are shown.
  template <class Holder>
  Spots SpotsOf(const std::vector<engine::Ref<Holder>>& holders, size_t count = SIZE_MAX) {
    Spots spots;
    for (const auto& holder : holders | std::views::take(std::min(count, holders.size()))) {
      if (holder->activeInScene()) spots.push_back(SpotOf(*holder));
    }
    return spots;
  }

  /// Turns dish `from` into dish `to` on a counter.
  Deed Turn(const SpaceKitchenFireToOder& counter, const std::string& from, const std::string& to);
  Deed Turn(const SpaceKitchenAuto& counter, const std::string& from, const std::string& to);
  /// A loose ingredient for the first collecting counter that takes it.
  Deed Loose(const Counters& counters, const std::string& food);
  Deed Colour(const NewAddOnToSpaceKitchenFireHalloween& button);
  Deed OntoPlates(const Plates& plates, const std::string& food, bool all = false);
  Deed OntoBoard(const AddOnKitchenInstanceServe& board, const std::string& food);

  /// Where a fire kitchen's cooked `food` goes. `choice` is which of a must-clean kitchen's foods it is.
  Deed FromFire(const KitchenFireControl& fire, const std::string& food, int choice = 0);
  /// The slots of a fire kitchen that work on their own.
  Spots SlotsOf(const KitchenFireControl& fire);
  /// Starts a fire kitchen's own food, or one of its choices.
  Deed Load(const KitchenFireControl& fire, std::optional<int> choice = {});
  Deed LoadSecond(const KitchenFireControl& fire, int second);

  /// Starts a slot of a self-cooking kitchen, if that fills a place.
  Deed Stock(const SelfCookingKitchen& owner, int slot, Parts gives);

 private:
  using Growth = std::function<std::optional<std::string>(const std::string& dish)>;

  Deed Turn(Spots places, const std::string& from, const std::string& to, int most = 1);
  /// Adds `food` to the first place for whose dish `growth` has an answer.
  Deed Grow(Spots places, const std::string& food, Growth growth);
  /// `buildable` is null where any mix will do.
  Growth Collecting(const std::string& food, const Ids& order, const Ids* buildable);

  KitchenManager& kitchen_;
  Wiring& wiring_;
  Dishes& dishes_;
};

}  // namespace zaffrin::bot
