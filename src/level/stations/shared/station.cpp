/*
 * Holds the start-up rules that stations share: Open shows the station or its lock sign,
 * OpenWithSlots asks for slots first, and Highlight points out something new. FoodButton::Init
 * chains them, so a locked food is not highlighted.
 */
#include "level/stations/shared/station.h"

namespace zaffrin {

KitchenManager& StationPart::manager() const {
  if (!manager_) manager_ = node().GetInParents<KitchenManager>();
  return *manager_;
}

ENGINE_DESCRIBE(Station) {
  OPTIONAL(efOpen);
  OPTIONAL(objLock);
}

bool Station::Open(bool open) {
  if (objLock) {
    // The sign is written inside the station, but has to show while the station is hidden.
    if (objLock->IsWithin(node())) {
      // Happens once at most, as the sign is no longer within the station afterwards.
      objLock->SetParent(*node().parent(), /*keep_world=*/true);
      objLock->SetSiblingIndex(node().SiblingIndex());
    }
    objLock->SetActive(!open);
  }
  SetActive(open);
  return open;
}

int Station::OpenWithSlots(const std::string& id, int slots) {
  const int share = equipment().IsUnlocked(id) ? equipment().TakeSlots(id, slots) : 0;
  Open(share > 0);
  return share;
}

void Station::Highlight(const std::string& id, KitchenManager::Fanfare fanfare) {
  // MarkSeen stays last because it records `id`: a call turned away earlier does not use up the
  // highlight. The level test must precede host(), which the upgrade scene lacks.
  if (!efOpen || !manager().IsInLevel() || equipment().IsEvent() || !host().MarkSeen(id)) return;
  efOpen->SetActive(true);
  manager().Announce(fanfare);
}

ENGINE_DESCRIBE(FoodButton) {
  INHERIT(Station);
  FIELD(baseFood);
  FIELD(animItem);
  OPTIONAL(sound_);
}

void FoodButton::Init(KitchenManager::Fanfare fanfare) {
  if (Open(equipment().IsUnlocked(baseFood))) Highlight(baseFood, fanfare);
}

void FoodButton::React(bool taken) {
  animItem->Play("item-anim");
  if (taken && sound_) engine::PlaySound(sound_);
}

}  // namespace zaffrin
