#pragma once

#include "level/stations/shared/dish_holder.h"
#include "level/stations/shared/double_tap.h"

namespace zaffrin {

/// A place where a finished dish waits, on any kind of counter. The dish may grow by additions, and leaves when it is
/// served, handed on or thrown away with a double tap.
class DishPlace : public DishHolder {
  ENGINE_COMPONENT(DishPlace);

  bool HasDish() const { return foodState == FoodState::finish; }
  /// Turns what lies here into dish `id`, worth `vlua` more.
  void AddOn(const std::string& id, int vlua);
  /// Offers the dish to the customers, and empties the place when one takes it.
  bool Serve(bool isItem);
  /// Serves the dish when auto serving is on and a customer wants it.
  void AutoServe();
  void Remove() override;

  /// A tap on a dish that nobody took. It counts as a wrong tap unless a second one throws the dish away in time.
  void ClickFail(int window = DoubleTap::kDish);
  /// The same where nothing can be thrown away: it counts at once.
  void WrongTap();

 private:
  void CallClickFail() { host().CheckType2(TypeLevel2::notclickfail, foodRender->node()); }

  /// The tap area of a place that lets taps through to its kitchen while it is empty.
  engine::Ref<engine::Node> btn;
  DoubleTap doubleTap_;
};

using Places = std::vector<engine::Ref<DishPlace>>;

/// The first place in use that holds dish `id`; an empty id finds an empty place.
inline DishPlace* FindDish(const Places& places, const std::string& id) {
  return FirstShown(places, [&](const DishPlace& place) { return place.nameId == id; });
}

inline DishPlace* FirstFull(const Places& places) {
  return FirstShown(places, [](const DishPlace& place) { return place.HasDish(); });
}

/// The last place that holds a dish, which is the one that a counter gives up when it hands food on.
inline DishPlace* LastFull(const Places& places) { return FirstFull({places.rbegin(), places.rend()}); }

}  // namespace zaffrin
