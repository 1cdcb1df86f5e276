/*
 * Builds sprite names from station and dish ids and returns those that exist. Station and Stack
 * look names up through AtLevel, which falls back from the wanted upgrade level to lower ones and
 * then to the bare name. Stack and UndrawnPart split a dish id with DishParts and let JointParts
 * decide how many leading parts share one picture, so drawing and checking agree on it.
 */
#include "level/stations/dish/restaurant_art.h"

#include "level/stations/dish/dish_id.h"
#include "level/stations/equipment.h"

namespace zaffrin {
namespace {

/// A part may have a layer below all parts (a crust), its own, and one above them all (a lid).
constexpr std::string_view kLayerSuffixes[] = {"-under", "", "-over"};

// Levels count from 0 but names from 1: level 2 tries "name-3", "name-2", "name-1" and then
// "name".
engine::Sprite AtLevel(const std::string& name, int level) {
  for (int look = level + 1; look > 0; --look) {
    if (engine::Sprite sprite{fmt::format("{}-{}", name, look)}; Exists(sprite)) return sprite;
  }
  engine::Sprite plain{name};
  return Exists(plain) ? plain : engine::Sprite{};
}

/// How many of the leading parts are drawn as one picture; 1 when they have none together.
std::size_t JointParts(const std::string& food, std::span<const std::string> parts) {
  // The longest run wins, so a picture of three joined parts is preferred to one of the first two.
  std::size_t count = parts.size();
  while (count > 1 && !AtLevel(food + JoinParts(parts.first(count)), 0)) --count;
  return count;
}

}  // namespace

ENGINE_DESCRIBE_RECORD(PartRise) {
  FIELD(part);
  FIELD(by);
}

ENGINE_DESCRIBE_RECORD(RestaurantArt) {
  FIELD(stations);
  FIELD(food);
}

engine::Sprite RestaurantArt::Station(std::string_view name, int level) const {
  return AtLevel(stations + std::string(name), level);
}

std::vector<DishLayer> RestaurantArt::Stack(std::string_view dish, std::string_view state, const Equipment& equipment,
                                            const std::vector<PartRise>& rises) const {
  const std::vector<std::string> parts = DishParts(dish);
  const int joint = JointParts(food, parts);
  std::vector<DishLayer> layers;
  float lift = 0;
  for (std::string_view kind : kLayerSuffixes) {
    // The joint parts take one step: with four parts and a joint of 3, index 2 stands for the
    // first three and index 3 for the last.
    for (int index = std::max(joint - 1, 0); index < std::ssize(parts); ++index) {
      const std::string part = index < joint ? JoinParts(std::span(parts).first(joint)) : parts[index];
      const std::string name = food + part + std::string(kind);
      const int level = equipment.Level(LookGivingPart(parts, index));
      const engine::Sprite special =
          state.empty() ? engine::Sprite{} : AtLevel(fmt::format("{}-{}", name, state), level);
      if (const engine::Sprite picture = special ? special : AtLevel(name, level)) {
        layers.push_back({picture, lift, static_cast<bool>(special)});
      }
      // Added after the part's own layer is pushed, so a part never lifts itself. Under-layers
      // stay at 0, and over-layers get the full sum.
      const auto rise = std::ranges::find(rises, part, &PartRise::part);
      if (kind.empty() && rise != rises.end()) lift += rise->by;
    }
  }
  return layers;
}

std::optional<std::string> RestaurantArt::UndrawnPart(std::string_view dish) const {
  const std::vector<std::string> parts = DishParts(dish);
  const std::size_t joint = JointParts(food, parts);
  // A joint of 1 does not prove that the first part has a picture, so it is checked too. Numeric
  // parts are no food and are skipped.
  for (const std::string& part : std::span(parts).subspan(joint > 1 ? joint : 0)) {
    if (int digit = 0; !engine::Parse(part, digit) && !AtLevel(food + part, 0)) return part;
  }
  return std::nullopt;
}

}  // namespace zaffrin
