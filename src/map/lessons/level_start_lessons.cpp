/*
 * Picks the hint, if any, that the level-start popup gives for a level. Check tries the upgrade
 * lesson, the burn proofer, the other boosters and the customer shop in that order and stops at
 * the first that applies, so one call starts at most one hint. What has been shown is kept in the
 * player's data. The hints run as routines that wait a moment before they point at a part of the
 * popup.
 */
#include "map/lessons/level_start_lessons.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"
#include "map/lessons/hint.h"
#include "map/level_start/booster_advice.h"
#include "map/level_start/pop_up_select_map.h"
#include "services/top_up/booster_cells.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr double kPopupHintSeconds = 0.5;
constexpr engine::Vec2 kPopupHintBubble{0, 1};

constexpr int kUpgradeLevel = 4;
// Values of `Tutorial::tutorial`.
constexpr int kUpgradeLessonDue = 2;
constexpr int kFirstLessonsDone = 3;

constexpr int kBurnProoferLevelMax = 12;

// The customer shop's hint: once the player has played enough, and again on a level of Tokyo.
constexpr double kFirstShopHintSeconds = 0.2;
constexpr double kSecondShopHintSeconds = 0.3;
constexpr int kShopHintWorld = 2;
constexpr int kShopHintLevel = 3;
/// A value of `tutShopCustomer`.
constexpr int kShopHintShown = 2;

/// Given at its level to a player who owns the booster.
struct BoosterLesson {
  int level;
  // A pointer to member, so that each row names its own flag in the player's Tutorial.
  int Tutorial::*shown;
  BoosterCell booster;
  const char* key;
};
constexpr BoosterLesson kBoosterLessons[] = {
    {31, &Tutorial::Firstuseitemcombo, kCrazyCombo, "crazy_combo_boost"},
    {33, &Tutorial::Firstuseitemx2, kPriceDoubler, "price_doubler_boost"},
    {35, &Tutorial::Firstuseiteminstant, kInstantCook, "insta_cook_boost"},
    {38, &Tutorial::Firstuseitemauto, kAutoServing, "waiter_boost"},
};

// Sets the saved value and the copy in DataPlayScenes together, since Check reads the copy.
void EndFirstLessons() { DataPlayScenes->indexTur = Player().tutorial.tutorial = kFirstLessonsDone; }

}  // namespace

ENGINE_DESCRIBE(LevelStartLessons) {
  FIELD(popup_);
  FIELD(boosters_);
}

void LevelStartLessons::Check(int level) {
  // Drops a hint still waiting from an earlier call, so that two can't appear for different
  // levels.
  StopAllRoutines();
  Tutorial& seen = Player().tutorial;
  if (level == kUpgradeLevel && User().levelSave.levelUnlock == level &&
      DataPlayScenes->indexTur == kUpgradeLessonDue) {
    // With the shop already opened, or no upgrade button to point at, the lesson is marked done
    // without a hint.
    const bool needless = seen.firstopenshop != 0 || !popup_->upgradeButton->activeSelf();
    return needless ? EndFirstLessons() : StartRoutine(PointAtUpgrade());
  }
  if (Player().levelMax == kBurnProoferLevelMax && seen.Firstuseitem == 0) {
    // Set before the routine starts, so the lesson is not started again even if the popup closes
    // during the wait.
    seen.Firstuseitem = 1;
    return StartRoutine(PointAtBooster(kBurnProofer, "tut_burn"));
  }
  for (const BoosterLesson& lesson : kBoosterLessons) {
    // Booster cells are offsets from ItemBurnProofer in the item list.
    const int stock = Player().Item.at(StringData::ItemBurnProofer + lesson.booster);
    // A player without the booster is passed over with the flag unset, so the lesson can still
    // come on a later visit to the level.
    if (lesson.level != level || seen.*lesson.shown != 0 || stock < 1) continue;
    seen.*lesson.shown = 1;
    return StartRoutine(PointAtBooster(lesson.booster, lesson.key));
  }
  PointAtShopIfDue(level);
}

void LevelStartLessons::PointAtShopIfDue(int level) {
  int& shopLesson = User().dataCustomer.tutShopCustomer;
  if (shopLesson == 0 && Player().levelMax >= RemoteConfigController::instance->level_show_tut_cus) {
    return StartRoutine(PointAtShop(kFirstShopHintSeconds));
  }
  // A value of 0 also passes: a player still below the first hint's level gets this one in world
  // 2, level 3. Setting 2 then rules out both hints.
  if (Player().selectworld == kShopHintWorld && level == kShopHintLevel && shopLesson <= 1) {
    shopLesson = kShopHintShown;
    StartRoutine(PointAtShop(kSecondShopHintSeconds));
  }
}

engine::Routine LevelStartLessons::PointAtShop(double delay) {
  co_await engine::Seconds(delay);
  // The wait gives the player time to start a level or leave, so the button is checked again.
  if (LoadingControl::IsShowing() || !popup_->btnchange->activeInScene()) co_return;
  ShowHint({.action = Guard([this] { popup_->goShopCustomer(); }),
            .txt = CustomLocalization::Get("tut_customer0"),
            .spot = Spotlight::On(*popup_->btnchange, 1),
            .posChar = {0, -1},
            .isHand = true});
}

engine::Routine LevelStartLessons::PointAtUpgrade() {
  // Holds off taps during the wait, so the player can't leave before the hint appears and replaces
  // the block.
  BlockTaps();
  co_await engine::Seconds(kPopupHintSeconds);
  ShowHint({.action = Guard([this] {
              popup_->Upgrade();
              EndFirstLessons();
            }),
            .outside = EndFirstLessons,
            .txt = CustomLocalization::Get("tut_upgrade"),
            .spot = {popup_->upgradeButton->WorldPosition(), {2.5f, 1}},
            .posChar = kPopupHintBubble});
}

engine::Routine LevelStartLessons::PointAtBooster(int booster, const char* key) {
  co_await engine::Seconds(kPopupHintSeconds);
  // Gives up if a scene is loading or the last popup on the stack is no longer this one.
  if (LoadingControl::IsShowing() || PopupStack::instance->Names().back() != node().name()) co_return;
  ShowHint({.action = Guard([this, booster] { boosters_->Toggle(booster); }),
            .txt = CustomLocalization::Get(key),
            .spot = Spotlight::On(boosters_->Cell(booster), 1),
            .posChar = kPopupHintBubble,
            .isHand = true});
}

}  // namespace zaffrin
