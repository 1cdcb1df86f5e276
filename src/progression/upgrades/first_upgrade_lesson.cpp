/*
 * Runs the beginner's lesson as a chain of hints, where tapping one spot leads to the next. The
 * hint on a tile opens the upgrade card, the hint on its button buys, and then the following tile
 * gets its turn. The flag tutorial.firstopenshop keeps the lesson from being offered again.
 */
#include "progression/upgrades/first_upgrade_lesson.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "map/lessons/hint.h"
#include "progression/upgrades/upgrade_control.h"
#include "progression/upgrades/upgrade_popup.h"
#include "progression/upgrades/upgrade_tile.h"

namespace zaffrin {
namespace {

constexpr size_t kLessonTiles = 2;
constexpr engine::Vec2 kLessonSpotOffset{0.3f, -0.2f};
constexpr engine::Vec2 kLessonBubble{0, 1};

void EndUpgradeLesson() { Player().tutorial.firstopenshop = 1; }

void PointAt(Spotlight spot, std::string text, engine::Action action) {
  ShowHint({.action = std::move(action),
            .outside = EndUpgradeLesson,
            .txt = std::move(text),
            .spot = spot,
            .posChar = kLessonBubble,
            .isFull = TapMode::kSpotlightClear,
            .isHand = true});
}

/// Points at a tile, then at its upgrade button, and goes on to the next tile.
void TeachTile(size_t index) {
  if (index >= std::min(kLessonTiles, Upgrades().itemUpgrades.size())) return;
  const engine::Ref<ItemUpgrade> tile = Upgrades().itemUpgrades[index];
  // Checked for each tile in turn, so the second must be affordable with the coins left after the
  // first purchase. Otherwise the lesson just stops.
  if (tile->item().Level() != 0 || Upgrades().Gold() < tile->item().Step().price) return;

  const auto buy = [index] {
    Upgrades().popUp->Click();
    TeachTile(index + 1);
  };
  // The flag is set once the tile is opened, before anything is bought. The next tile is still
  // taught, since TeachTile does not read the flag.
  const auto open = [tile, buy] {
    EndUpgradeLesson();
    tile->ClickMe();
    PointAt({Upgrades().popUp->buttonUpgrade->WorldPosition(), {1.6f, 0.8f}}, "", buy);
  };
  PointAt(Spotlight::At(tile->WorldPosition() + kLessonSpotOffset, 2), CustomLocalization::Get("tut_fistupgrade1"),
          open);
}

}  // namespace

void OfferFirstUpgradeLesson() {
  if (Player().selectworld == 0 && Upgrades().indexUpgrade == 0 && Player().tutorial.firstopenshop == 0) TeachTile(0);
}

}  // namespace zaffrin
