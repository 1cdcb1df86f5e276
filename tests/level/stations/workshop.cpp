/*
 * Plays kitchen scenes for the station tests and takes the level's place in them. Open loads a
 * scene and hands its bench to its KitchenManager; taps then go through the driver as screen
 * positions, and the kitchen calls back into the bench, which keeps the tallies that tests read.
 * Open has to come first, as it sets both bench and kitchen.
 */
#include "level/stations/workshop.h"

#include "level/stations/shared/dish_holder.h"

namespace zaffrin {
namespace {

const DishHolder& HolderAt(std::string_view path) {
  engine::Node* node = engine::SceneRoot().Find(path);
  return *engine::Ref<DishHolder>(node ? node->Get<DishHolder>() : nullptr);
}

}  // namespace

ENGINE_DESCRIBE(StationBench) {}

bool StationBench::Eat(const std::string& id, FoodRender& foodRender, int value, bool isItem) {
  const auto order = orders.find(id);
  if (order == orders.end()) return false;
  // Erases by iterator, so one of several equal orders goes and the others keep waiting.
  orders.erase(order);
  served.push_back(fmt::format("{}:{}{}", id, value, isItem ? "!" : ""));
  const engine::Action land = [this] { ++arrived; };
  isItem ? foodRender.MoveToOderItem(node(), land) : foodRender.MoveToOder(node(), land);
  return true;
}

bool StationBench::CheckType2(TypeLevel2 level2, engine::Node&) {
  // Under TypeLevel2::all every kind but notclickfail is a breach; under another rule only that
  // rule itself is.
  const bool breach = level2 == rule || (rule == TypeLevel2::all && level2 != TypeLevel2::notclickfail);
  breaches += breach;
  return breach;
}

void Workshop::Open(std::string_view scene, const std::map<std::string, int>& levels, int levelUnlock) {
  StationTables tables{.levelUnlock = levelUnlock};
  for (const auto& [id, level] : levels) tables.levels[id] = level;
  Open(scene, tables);
}

void Workshop::Open(std::string_view scene, const StationTables& tables) {
  if (!driver.running()) Launch();
  engine::LoadScene(fmt::format("workshop_{}", scene));
  driver.Step();
  bench = engine::SceneRoot().GetAllInChildren<StationBench>().at(0);
  kitchen = engine::SceneRoot().GetAllInChildren<KitchenManager>().at(0);
  kitchen->Init(tables, bench);
}

void Workshop::Taps(std::initializer_list<std::string_view> targets) {
  for (std::string_view target : targets) {
    const engine::Node* node = engine::SceneRoot().Find(target);
    ASSERT_TRUE(node && node->activeInScene()) << target;
    const engine::Vec2 at = node->WorldPosition() * engine::kPixelsPerUnit;
    // World positions count from the canvas's centre with y upwards, screen positions from the top
    // left with y downwards. A node at the origin is tapped in the middle.
    driver.TapAt({engine::kCanvas.x / 2 + at.x, engine::kCanvas.y / 2 - at.y});
  }
}

void Workshop::DoubleTap(std::string_view target, int steps) {
  Taps({target});
  // The first tap has taken a step itself, so steps = 6 needs five more here.
  for (int step = 1; step < steps; ++step) driver.Step();
  Taps({target});
}

void Workshop::SwitchOn(Booster booster) {
  bench->boosters.insert(booster);
  kitchen->ApplyBooster(booster);
}

std::string Workshop::DishAt(std::string_view path) const { return HolderAt(path).nameId; }

FoodState Workshop::StateAt(std::string_view path) const { return HolderAt(path).foodState; }

}  // namespace zaffrin
