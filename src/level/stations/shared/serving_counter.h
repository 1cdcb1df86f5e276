#pragma once

#include "level/stations/shared/dish_place.h"

namespace zaffrin {

/// A counter with an upgrade record of its own, whose places are served one by one: a fire counter or a warming
/// counter.
class ServingCounter : public Station {
  ENGINE_COMPONENT(ServingCounter);

  /// As an index, the first dish that any customer takes.
  static constexpr int kAnySlot = 100;

  virtual void Init();
  /// Serves the dish in place `index`.
  void ClickMe(int index, bool isItem = false);
  /// Serves every dish that a customer is waiting for.
  void CheckInstaCookStart();
  bool CheckFoodOnNewSyn(const std::string& gid);
  void ShowDoublerMarks();

  std::string baseSpace;
  Places slots;
  int countSlot = 1;

 protected:
  Places InUse() const { return {slots.begin(), slots.begin() + countSlot}; }
  /// Turns the first dish `id`, or with an empty id the first empty place, into `nameId`, worth `value` more.
  bool Place(const std::string& id, const std::string& nameId, int value);
};

}  // namespace zaffrin
