/*
 * Fits pictures to upgrade levels: StationLook finds a sprite by picture name and level, and
 * ChangeSizeImage takes a height from a list.
 */
#include "level/stations/widgets/station_look.h"

namespace zaffrin {

ENGINE_DESCRIBE(StationLook) {
  OPTIONAL(id_);
  FIELD(picture_);
  OPTIONAL(optional_);
  OPTIONAL(hides_);
}

void StationLook::Init() {
  Follow(id_);
  // An empty id has nothing to unlock, so scenery stays as it is even with hides_ set.
  if (hides_ && !id_.empty()) SetActive(equipment().IsUnlocked(id_));
}

void StationLook::Follow(const std::string& id) {
  const engine::Sprite sprite = manager().art.Station(picture_, equipment().Level(id));
  if (!sprite && !optional_) {
    engine::ReportProblem(manager().node().source(),
                          fmt::format("no picture \"{}{}-1\"", manager().art.stations, picture_));
  }
  node().Get<engine::Image>()->SetSprite(sprite);
}

ENGINE_DESCRIBE(ChangeSizeImage) {
  FIELD(sizeList);
  FIELD(baseKitchen);
}

void ChangeSizeImage::OnStart() {
  constexpr double kDelaySeconds = 0.2;
  CallAfter(kDelaySeconds, [this] {
    const int level = equipment().Level(baseKitchen);
    // Only the height changes, and a level past the end of sizeList leaves the size alone.
    if (level < std::ssize(sizeList)) node().SetSize({node().Size().x, sizeList[level].y});
  });
}

}  // namespace zaffrin
