#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {

/// Anything on a restaurant's worktop: a station, or a slot or widget of one.
class StationPart : public engine::Component {
 protected:
  KitchenManager& manager() const;
  Equipment& equipment() const { return manager().equipment(); }
  StationHost& host() const { return manager().host(); }
  bool IsBoosterOn(Booster booster) const { return manager().IsInLevel() && host().IsBoosterOn(booster); }
  /// Whether auto serving should send this dish off now.
  bool IsAutoServed(const std::string& id) const { return IsBoosterOn(Booster::kAutoServing) && host().IsWanted(id); }

 private:
  mutable engine::Ref<KitchenManager> manager_;
};

/// The rules that every kitchen, counter and button follows when it starts.
class Station : public StationPart {
  ENGINE_COMPONENT(Station);

 protected:
  /// The unlock test: shows the station, or else its lock sign. Gives `open` back.
  bool Open(bool open);
  /// The same for a kitchen or counter, which also needs slots. Gives its share of them; 0 when it stays shut.
  int OpenWithSlots(const std::string& id, int slots);
  /// Points the station out the first time that the player meets `id`.
  void Highlight(const std::string& id, KitchenManager::Fanfare fanfare = KitchenManager::Fanfare::kNewFood);

 private:
  engine::Ref<engine::Node> efOpen;
  engine::Ref<engine::Node> objLock;
};

/// A station that stands for one food and never runs out of it.
class FoodButton : public Station {
  ENGINE_COMPONENT(FoodButton);

  void Init(KitchenManager::Fanfare fanfare = KitchenManager::Fanfare::kNewFood);

  std::string baseFood;

 protected:
  /// Answers a tap, and with a sound when the food went somewhere.
  void React(bool taken);

 private:
  engine::Ref<engine::Animator> animItem;
  engine::SoundClip sound_;
};

/// Shows the first `count` slots and hides the others.
template <class Slot>
void ShowFirst(const std::vector<engine::Ref<Slot>>& slots, int count) {
  for (int i = 0; i < std::ssize(slots); ++i) slots[i]->SetActive(i < count);
}

/// Lines the first `count` slots up around their parent's middle, as far apart as `spacingGrid` says for that many.
template <class Slot>
void Spread(const std::vector<engine::Ref<Slot>>& slots, int count, const std::vector<int>& spacingGrid) {
  if (count > std::ssize(spacingGrid)) return;
  for (int i = 0; i < std::min<int>(count, slots.size()); ++i) {
    engine::Node& slot = slots[i]->node();
    slot.SetPosition({(i - (count - 1) / 2.f) * spacingGrid[count - 1], slot.position().y});
  }
}

/// Entry `index`, or nothing when there is no such entry.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

/// The first entry that is shown and for which `test` holds. Those after it are not tried.
template <class T, class Test>
T* FirstShown(const std::vector<engine::Ref<T>>& list, Test test) {
  const auto match = std::ranges::find_if(list, [&](const auto& entry) { return entry->activeSelf() && test(*entry); });
  return match == list.end() ? nullptr : match->get();
}

/// Tries every entry that is shown, and tells whether `test` held for any.
template <class T, class Test>
bool TryAllShown(const std::vector<engine::Ref<T>>& list, Test test) {
  bool any = false;
  for (const auto& entry : list) any |= entry->activeSelf() && test(*entry);
  return any;
}

}  // namespace zaffrin
