/*
 * Sets up one tier of a level from a stored save and lets the bot play it or stand idle. Launch
 * has to succeed first, because it takes the save that every Prepare starts from. After that, each
 * run restores the save, writes the level choice, seeds the random numbers and loads the scene, in
 * that order.
 */
#include "bot/rehearsal.h"

#include "core/scenes/data_play_scenes.h"
#include "core/tables/base_data_all.h"
#include "platform/ads.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

/// Where the player of an event level stands in the world: past the levels that spare beginners.
constexpr int kEventPlayersLevel = 30;
constexpr int kFirstLessons = 2;

void ForgetLessons(const BaseMap& level) {
  using enum BaseMap::TutorialName;
  // The reference is to the player's own record, which has just been reset, so the writes below
  // reach the save.
  Tutorial& seen = Player().tutorial = {};
  // This replaces the lesson index that Prepare has written, so Prepare must run first.
  seen.tutorial = DataPlayScenes->indexTur = level.tut_name == Tut_Donut    ? 0
                                             : level.tut_name == Tut_Donut1 ? 1
                                                                            : kFirstLessons;
  seen.tut_candy = seen.tut_cupcake = Player().selectworld;
}

}  // namespace

Outcome Rehearsal::Launch(int world) {
  const Outcome launched = driver_.Launch({.progress = fmt::format("{}:0", world)});
  if (!launched) return launched;
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  driver_.WaitUntil([this] { return driver_.CanTap("DataLevelControl::Play"); });
  // Taken only once the play button can be tapped, and copied before any tier has changed the
  // user.
  save_.emplace(User());
  return {};
}

Playthrough Rehearsal::Play(const RestaurantSurvey& restaurant, const BaseMap& level, int tier, std::uint64_t seed) {
  Prepare(restaurant, level, tier);
  ForgetLessons(level);
  Enter(restaurant.scene, seed);
  return Autoplay(driver_);
}

Playthrough Rehearsal::Idle(const RestaurantSurvey& restaurant, const BaseMap& level, int tier, std::uint64_t seed) {
  Prepare(restaurant, level, tier);
  Enter(restaurant.scene, seed);
  return StandIdle(driver_);
}

void Rehearsal::Prepare(const RestaurantSurvey& restaurant, const BaseMap& level, int tier) {
  const bool event = level.autoUpgrade != nullptr;
  const int index = event ? kEventPlayersLevel : level.level - 1;
  UserData& user = User();
  // Everything below edits the restored save, so nothing from the tier before survives, and a
  // later restore would undo the edits.
  user.Replace(*save_);
  user.levelSave.levelUnlock = user.levelSave.lastLevel = index;
  user.levelSave.indexLimit = &user.World().StageOf(index) - user.World().structMap.data();
  // Tiers are counted from 0 here and from 1 in the save. Level 12 with tier 0 gives index 11,
  // `indexChil` 1 and the name "12-1".
  user.levelSave.saveMap[index].indexChil = tier + 1;
  if (event) {
    // An event level keeps its own number here, since `index` is then the fixed standing in the
    // world. Its upgrades are not written to the save.
    user.eventData.dataEventLove.level_index = user.eventData.dataHalloween.level_index = level.level - 1;
  } else {
    user.dataUpgrade.dataUpgrades[restaurant.tables->number - 1].info = restaurant.UpgradesAt(index);
  }
  // A truck's or a food court's level is asked for as the developer panel would, which needs no event to be running.
  *DataPlayScenes = {.level = index,
                     .typeWorld = level.typeWorld,
                     .indexTur = kFirstLessons,
                     .isTest = event,
                     .levelname = fmt::format("{}-{}", level.level, tier + 1),
                     .lastData = StructSelectMap(),
                     .newData = StructSelectMap()};
}

void Rehearsal::Enter(const std::string& scene, std::uint64_t seed) {
  // Seeded before loading, so that whatever the scene draws while it starts is repeatable too.
  platform::SeedRandom(seed);
  engine::SetTimeScale(1);
  engine::LoadScene(scene);
  driver_.Step();
}

void WithTables(const std::function<void()>& look) {
  const ScratchFolder data;
  std::string error;
  // The folder is declared before the game and so outlives it. If the game cannot be created,
  // `look` is not called and the error is reported.
  if (const auto game = Game::Create({.platform = {.dataDir = data.path()}}, error)) return look();
  engine::ReportProblem({}, error);
}

}  // namespace zaffrin
