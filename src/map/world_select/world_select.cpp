/*
 * Lets the player choose a world and scrolls the strip of cards to the one selected. Travel either
 * opens a notice for a locked world or stores the choice and loads the map scene, while btnBack
 * loads it with the choice unchanged. WorldMapShowControl reads the stored choice when it starts.
 */
#include "map/world_select/world_select.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "map/world_select/item_show_world_map.h"

namespace zaffrin {

ENGINE_DESCRIBE(WorldSelect) {
  FIELD(popupNoti);
  FIELD(txtNoti_);
  HANDLER(Travel);
  HANDLER(btnBack);
  HANDLER(ClosePopupNoti);
}

void WorldSelect::OnCreate() {
  instance = this;
  PopupStack::instance->WhenEmpty(Guard([this] { btnBack(); }));
}

void WorldSelect::Travel(int world) {
  if (!IsWorldOpen(world)) {
    const auto city = [](int index) { return CustomLocalization::Localize(Tables().NameCity.at(index)); };
    // World 0 is open at all times, so a locked world has one before it to name.
    txtNoti_->SetText(CustomLocalization::Format("world_locked", city(world - 1), city(world)));
    return PopupStack::instance->Open(*popupNoti);
  }
  AudioController::instance->ClickButton();
  Player().selectworld = world;
  LoadingControl::instance->Loading(WorldMapScene(), true);
}

void WorldSelect::btnBack() { LoadingControl::instance->Loading(WorldMapScene()); }

void WorldSelect::ClosePopupNoti() { PopupStack::instance->Close(*popupNoti); }

ENGINE_DESCRIBE(WorldMapShowControl) {
  FIELD(itemShowWorldMaps);
  FIELD(scrollRect);
  FIELD(posOrigin);
  FIELD(posTarget);
}

void WorldMapShowControl::OnStart() { ChangePos(itemShowWorldMaps.at(Player().selectworld)->WorldPosition().x); }

void WorldMapShowControl::ChangePos(float posShow) {
  const float origin = posOrigin->WorldPosition().x;
  // Maps x linearly, posOrigin to 0 and posTarget to 1: between 100 and 900, x 500 gives 0.5. The
  // two nodes must differ in x.
  scrollRect->SetNormalized((posShow - origin) / (posTarget->WorldPosition().x - origin));
}

}  // namespace zaffrin
