/*
 * Builds the single elements that a levels file is made of, as text. TierLine appends one
 * attribute after another to a tag, and leaves out the optional ones when the level has nothing to
 * say there. PresetLine squeezes the upgrades of a whole restaurant into one usual value and a
 * list of the items that differ from it.
 */
#include "levels/level_text.h"

#include <fmt/ranges.h>

namespace zaffrin {
namespace {

template <class Enum>
std::string_view NameOf(Enum value) {
  // The value serves as an index, so the names must stand in the order of the enumerators, counted
  // from 0.
  return EnumNames(value)[static_cast<int>(value)];
}

}  // namespace

std::string TierLine(const BaseMap& level, int tier, bool event) {
  std::string line = "<tier";
  const auto write = [&](std::string_view name, const auto& value) { line += fmt::format(" {}=\"{}\"", name, value); };
  // Tiers are written from 1: tier 0 of level 7 becomes "7-1".
  write("id", fmt::format("{}-{}", level.level, tier + 1));
  write("goal", fmt::format("{} {}", NameOf(level.levelTarget), level.valueTarget));
  write("limit", fmt::format("{} {}", NameOf(level.typeLevel1), level.valueType1));
  if (level.typeLevel2 != TypeLevel2::none) write("rule", NameOf(level.typeLevel2));
  if (level.isKey) write("key", true);
  if (level.isTicket) write("ticket", true);
  if (level.countItemBonus > 0) write("gems", level.countItemBonus);
  if (level.scaleGold > 1) write("scale", level.scaleGold);
  write("first", level.timeFirtDelaySpawn);
  write("spawn", level.timeDelaySpawn);
  write("walk", level.timeMove);
  write("wait", level.timeWait);
  write("tips",
        fmt::format("{} {} {}", fmt::join(level.tip1, " "), fmt::join(level.tip2, " "), fmt::join(level.tip3, " ")));
  write("combo", fmt::to_string(fmt::join(level.combo, " ")));
  std::vector<std::string> orders;
  for (const ListOderChar& order : level.listOderChars) orders.push_back(fmt::to_string(fmt::join(order.value, "+")));
  write("orders", fmt::to_string(fmt::join(orders, " ")));
  if (level.tut_name != BaseMap::TutorialName::None) write("lesson", NameOf(level.tut_name));
  if (event) write("preset", level.level);
  return line + "/>";
}

std::string PresetLine(const BaseMap& level, const RestaurantSurvey& restaurant, int asAt) {
  const UpgradeLevels upgrades = restaurant.UpgradesAt(asAt);
  // 0 stands for an item still locked at `asAt`, and an open one has its upgrade plus one, so that
  // "open but not upgraded" is 1.
  const auto preset_of = [&](const Upgradable* item) { return item->levelUnlock > asAt ? 0 : upgrades[item->id] + 1; };
  const std::vector<const Upgradable*> items = restaurant.tables->Items();
  // One slot for locked and one for each upgrade from 0 to kTopUpgrade, hence the 2.
  std::array<int, kTopUpgrade + 2> counts{};
  for (const Upgradable* item : items) ++counts[preset_of(item)];
  // The first of equal counts wins: with {2, 5, 5} the usual value is 1, and the items at 0 and 2
  // become exceptions.
  const int usual = std::ranges::max_element(counts) - counts.begin();

  std::vector<std::string> others;
  for (const Upgradable* item : items) {
    if (preset_of(item) != usual) others.push_back(fmt::format("{}={}", item->id, preset_of(item)));
  }
  return fmt::format(R"(<preset id="{}" scene="{}" restaurant="{}" all="{}"{}/>)", level.level, restaurant.scene,
                     restaurant.tables->id, usual,
                     others.empty() ? "" : fmt::format(R"( except="{}")", fmt::join(others, " ")));
}

}  // namespace zaffrin
