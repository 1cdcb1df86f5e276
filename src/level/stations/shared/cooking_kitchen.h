#pragma once

#include "level/stations/shared/station.h"

namespace zaffrin {

/// What a kitchen last did. Each plays the clip "anim" and its number.
enum class KitchenMood { kIdle = 0, kCooking = 1, kBurnt = 2, kCooked = 4 };

/// What every kind of kitchen has: a record, a number of slots in use, sounds and a body that moves.
class CookingKitchen : public Station {
  ENGINE_COMPONENT(CookingKitchen);

  void ChangeAnimKitchen(KitchenMood mood) {
    if (animKitchen) animKitchen->Play(fmt::format("anim{}", static_cast<int>(mood)));
  }

  std::string baseKitchen;
  int countSlots = 0;
  /// The burn proofer runs.
  bool isItem = false;
  // Cooking starts, the food is done, it is taken out, it burns.
  engine::SoundClip startCook;
  engine::SoundClip endCook;
  engine::SoundClip clickCook;
  engine::SoundClip overCook;

 protected:
  /// The start rules: takes the kitchen's share of slots and starts those. False when the kitchen stays shut.
  template <class Slot>
  bool StartSlots(const std::vector<engine::Ref<Slot>>& slots) {
    countSlots = OpenWithSlots(baseKitchen, slots.size());
    ShowFirst(slots, countSlots);
    if (countSlots == 0) return false;
    Highlight(baseKitchen);
    for (int i = 0; i < countSlots && manager().IsInLevel(); ++i) slots[i]->Init(*this, i);
    return true;
  }

 private:
  engine::Ref<engine::Animator> animKitchen;
};

}  // namespace zaffrin
