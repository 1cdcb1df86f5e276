/*
 * Keeps one dish's id, visual, worth and state, and replaces or clears them together.
 */
#include "level/stations/shared/dish_holder.h"

namespace zaffrin {

ENGINE_DESCRIBE(DishHolder) {
  INHERIT(Station);
  FIELD(pos_);
  OPTIONAL(item);
}

void DishHolder::ShowBoosterMark() {
  if (item) item->SetActive(true);
}

void DishHolder::Remove() {
  foodState = FoodState::wait;
  nameId.clear();
  // The visual is only let go, not returned to the pool, because it may still be on its way to a
  // customer or the bin.
  foodRender = nullptr;
  goldValue = 0;
}

void DishHolder::RemoveClean() {
  if (foodRender) foodRender->DePool();
  Remove();
}

void DishHolder::SetDish(const std::string& id, DishState state) {
  if (foodRender) foodRender->DePool();
  nameId = id;
  foodRender = &manager().MakeDish(nameId, *pos_);
  if (state != DishState::kPlaced) foodRender->Show(state);
}

void DishHolder::ThrowAway(bool byHint) {
  // This must precede `Remove`, which drops the visual.
  foodRender->MoveToTrash();
  Remove();
  host().ChangeTrash(byHint ? nullptr : &node(), byHint, byHint ? 0 : 1);
}

}  // namespace zaffrin
