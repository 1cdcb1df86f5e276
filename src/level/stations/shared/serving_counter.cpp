/*
 * Gives a counter its share of slots and hands taps, auto serving and arriving food on to its
 * places. Init sets countSlot, which bounds the places that InUse returns.
 */
#include "level/stations/shared/serving_counter.h"

namespace zaffrin {

ENGINE_DESCRIBE(ServingCounter) {
  INHERIT(Station);
  FIELD(baseSpace);
  FIELD(slots);
}

void ServingCounter::Init() {
  countSlot = OpenWithSlots(baseSpace, slots.size());
  ShowFirst(slots, countSlot);
  if (activeSelf()) Highlight(baseSpace);
}

void ServingCounter::ClickMe(int index, bool isItem) {
  if (index == kAnySlot) {
    // Serve doubles as the test, so the search ends at the first dish taken, and refused dishes
    // get no wrong tap.
    FirstShown(InUse(), [](DishPlace& place) { return place.Serve(/*isItem=*/false); });
  } else if (DishPlace* place = At(slots, index); place && !place->Serve(isItem)) {
    place->ClickFail();
  }
}

void ServingCounter::CheckInstaCookStart() {
  for (const auto& place : slots) place->AutoServe();
}

bool ServingCounter::CheckFoodOnNewSyn(const std::string& gid) {
  DishPlace* place = FindDish(slots, gid);
  if (place) place->Serve(/*isItem=*/true);
  return place;
}

void ServingCounter::ShowDoublerMarks() {
  for (const auto& place : slots) place->ShowBoosterMark();
}

bool ServingCounter::Place(const std::string& id, const std::string& nameId, int value) {
  DishPlace* place = FindDish(InUse(), id);
  if (!place) return false;
  place->AddOn(nameId, value);
  // A dish that a customer already waits for can leave at once; the result is still true.
  place->AutoServe();
  return true;
}

}  // namespace zaffrin
