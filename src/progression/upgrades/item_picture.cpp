/*
 * Finds the sprites of an item at a given level and fits them into the node as a stack of images.
 * Station art is tried first, and the dish's layers serve when there is none. Show can be called
 * again on the same node, because it reuses the images it already has.
 */
#include "progression/upgrades/item_picture.h"

#include "core/tables/base_data_all.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

std::vector<DishLayer> LayersOf(const KitchenManager& kitchen, const std::string& id, int level) {
  for (const std::string& name : {id, id + "-slot"}) {
    if (const engine::Sprite station = kitchen.art.Station(name, level)) return {{station}};
  }
  StationTables tables;
  tables.levels[id] = level;
  const Equipment equipment(*Tables().FindRestaurant(kitchen.restaurant), std::move(tables), kitchen.node().source());
  return kitchen.art.Stack(id, "", equipment, {});
}

}  // namespace

ENGINE_DESCRIBE(ItemPicture) {
  FIELD(stack_);
  FIELD(maxScale_);
}

bool ItemPicture::HasStation(const KitchenManager& kitchen, const std::string& id) {
  return static_cast<bool>(kitchen.art.Station(id, 0));
}

void ItemPicture::Show(const KitchenManager& kitchen, const std::string& id, int level) {
  const std::vector<DishLayer> layers = LayersOf(kitchen, id, level);
  while (stack_->ChildCount() < std::ssize(layers)) stack_->Child(0).Copy(*stack_);

  engine::Vec2 low, high;
  for (int i = 0; i < stack_->ChildCount(); ++i) {
    auto& image = *stack_->Child(i).Get<engine::Image>();
    // Images beyond the new stack's height are emptied, not removed.
    image.SetSprite(i < std::ssize(layers) ? layers[i].picture : engine::Sprite());
    if (const std::optional<engine::Rect> box = image.OriginBox()) {
      low = {std::min(low.x, box->min.x), std::min(low.y, box->min.y)};
      high = {std::max(high.x, box->max.x), std::max(high.y, box->max.y)};
    }
  }
  if (layers.empty()) return;
  const engine::Vec2 room = node().Size();
  // The tightest limit wins. For a box from (-1, 0) to (3, 2), a room of 2 by 2 and maxScale_ 1,
  // the scale is min(1, 0.5, 1) = 0.5, and the position (-0.5, -0.5) brings the box's middle to
  // the origin.
  const float scale = std::min({maxScale_, room.x / (high.x - low.x), room.y / (high.y - low.y)});
  stack_->SetScale(scale);
  stack_->SetPosition((low + high) * (-scale / 2));
}

}  // namespace zaffrin
