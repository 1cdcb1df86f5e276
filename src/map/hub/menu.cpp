/*
 * Shows, dresses and captions a map's buttons from the table of MenuButtons. ShowHideBtnMenu
 * applies the rows in table order, which lets a row ask whether an earlier one is shown, and then
 * fits the shelves to the result. Between those calls a timer renews only the captions.
 */
#include "map/hub/menu.h"

#include "core/save/user_data.h"
#include "map/hub/menu_buttons.h"
#include "map/hub/select_level_control.h"

namespace zaffrin {
namespace {

bool IsDue(const MenuButton& row) {
  const OnMaps here = Hub().IsWorldMap() ? OnMaps::kWorld : OnMaps::kEvents;
  // A row's own condition is asked last, once level and map have passed.
  return Player().levelMax >= row.level && (row.maps == OnMaps::kAll || row.maps == here) && (!row.when || row.when());
}

}  // namespace

ENGINE_DESCRIBE(MapMenu) {
  FIELD(shelves_);
  FIELD(store_);
}

void MapMenu::OnStart() {
  CallEvery(1, 1, [this] { ShowCaptions(); });
}

void MapMenu::ShowHideBtnMenu() {
  for (const MenuButton& row : MenuButtons()) {
    engine::Node* button = Button(row.name);
    if (!button) continue;
    button->SetActive(IsDue(row));
    if (button->activeSelf() && row.dress) row.dress(*button);
  }
  ShowCaptions();
  for (const auto& shelf : shelves_) Fit(*shelf);
}

void MapMenu::ShowCaptions() {
  for (const MenuButton& row : MenuButtons()) {
    // A row with a caption needs a child named label that carries a Text.
    if (row.caption && IsShown(row.name)) Button(row.name)->Find("label")->Get<engine::Text>()->SetText(row.caption());
  }
}

void MapMenu::Fit(engine::Node& shelf) const {
  float needed = 0;
  for (const auto& row : shelf.Children()) needed += row->Size().x;
  const float room = shelf.Size().x;
  // Rows 900 wide in a room of 600 shrink to 600 / 900, about 0.67; the 1 restores their size once
  // they fit again.
  for (const auto& row : shelf.Children()) row->SetScale(needed > room ? room / needed : 1);
}

bool MapMenu::IsShown(std::string_view name) const {
  const engine::Node* button = Button(name);
  return button && button->activeSelf();
}

engine::Vec2 MapMenu::HomeOf(const Reward& reward) const {
  const std::string_view shop = reward.IsOfCustomer() ? "btnShopCustomer" : "shopBtn";
  return (IsShown(shop) ? *Button(shop) : *store_).WorldPosition();
}

}  // namespace zaffrin
