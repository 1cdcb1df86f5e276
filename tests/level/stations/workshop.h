#pragma once

#include <map>
#include <set>

#include "level/stations/dish/food_render.h"
#include "level/stations/kitchen_manager.h"
#include "support/game_test.h"

namespace zaffrin {

/// Stands in for the level: its customers take whatever is in `orders`, and it writes down what the stations tell it.
class StationBench : public engine::Component, public StationHost {
  ENGINE_COMPONENT(StationBench);

  bool Eat(const std::string& id, FoodRender& foodRender, int value, bool isItem) override;
  bool IsWanted(std::string_view id) const override { return orders.contains(std::string(id)); }
  bool CheckType2(TypeLevel2 level2, engine::Node&) override;
  void ChangeTrash(engine::Node*, bool, int countTra) override { trashed += countTra; }
  bool IsBoosterOn(Booster booster) const override { return boosters.contains(booster); }
  TypeLevel2 Rule() const override { return rule; }
  bool IsPlaying() const override { return true; }
  bool MarkSeen(const std::string& id) override { return seen.insert(id).second; }
  std::vector<engine::Rect> Orders() const override { return {}; }

  std::multiset<std::string> orders;
  std::set<Booster> boosters;
  std::set<std::string> seen;
  TypeLevel2 rule = TypeLevel2::none;

  /// Each dish taken, as "id:gold", with "!" after one that was auto-served.
  std::vector<std::string> served;
  int arrived = 0;
  int breaches = 0;
  int trashed = 0;
};

/// Plays the scenes of tests/assets/workshop.xml.
class Workshop : public GameTest {
 protected:
  void Open(std::string_view scene, const std::map<std::string, int>& levels = {}, int levelUnlock = 9);
  void Open(std::string_view scene, const StationTables& tables);
  /// Taps stations, or slots of them, one after the other. A tap takes a step.
  void Taps(std::initializer_list<std::string_view> targets);
  /// Taps twice, `steps` apart.
  void DoubleTap(std::string_view target, int steps = 6);
  void SwitchOn(Booster booster);

  /// The dish in a slot, place or plate, and its state.
  std::string DishAt(std::string_view path) const;
  FoodState StateAt(std::string_view path) const;

  engine::Ref<StationBench> bench;
  engine::Ref<KitchenManager> kitchen;
};

}  // namespace zaffrin
