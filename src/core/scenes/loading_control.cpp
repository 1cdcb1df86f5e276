/*
 * Changes scenes behind a curtain that closes and opens again. `Loading` stores the target, picks
 * the music, prepares the world if asked and starts the closing animation; the handler `EndIn`
 * then starts the routine that loads the scene and plays the opening, and `EndOut` hides the
 * curtain. These steps share `nameScenes` and `switching_`, so a call made midway can redirect the
 * switch or begin the next one.
 */
#include "core/scenes/loading_control.h"

#include <optional>

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"

namespace zaffrin {
namespace {

constexpr char kFirstLevelScene[] = "Restaurent1";
constexpr double kClosedSeconds = 1;
constexpr std::string_view kEventMaps[] = {"FoodCourt", "FoodTruck", "LoveEvent", "Halloween"};

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }

// Reads the last character alone, so only worlds 0 to 9 can be told apart: a map scene ending in
// "3" gives 3, but one ending in "12" would give 2.
std::optional<int> WorldOf(std::string_view scene) {
  if (!Contains(scene, StringData::SelectMapScene) || scene.back() < '0' || scene.back() > '9') return {};
  return scene.back() - '0';
}

/// Nothing for a scene that keeps the music playing.
std::optional<int> TrackOf(std::string_view scene) {
  if (const auto world = WorldOf(scene)) return AudioController::kFirstWorldTrack + *world;
  // Reached only by map names without a final digit, since a digit has already chosen a world's
  // track.
  if (Contains(scene, StringData::SelectMapScene) &&
      std::ranges::any_of(kEventMaps, [&](std::string_view event) { return Contains(scene, event); })) {
    return AudioController::kEventTrack;
  }
  if (Contains(scene, StringData::RestaurantScene)) return AudioController::kLevelTrack;
  if (scene == StringData::SplashScene) return AudioController::kTitleTrack;
  return {};
}

// Creates only the world that directly follows the saved ones: with worlds 0 and 1 in the save,
// the size is 2 and world 2 is added.
void EnterWorld(int world) {
  if (world == std::ssize(Player().datalevel)) User().CreatDataNewWorld(world);
  BaseDataAll::CreatDataUpgrade(world);
}

}  // namespace

ENGINE_DESCRIBE(LoadingControl) {
  FIELD(anim);
  FIELD(anim2);
  HANDLER(EndIn);
  HANDLER(EndOut);
}

void LoadingControl::OnCreate() {
  if (!instance) {
    instance = this;
    node().Persist();
  }
  SetActive(false);
  if (Reporter::current) Reporter::current->ReportStartStep(StartStep::kHome);
}

void LoadingControl::Loading(std::string names, bool LoadData) {
  SetActive(true);
  nameScenes = std::move(names);
  if (const auto track = TrackOf(nameScenes)) AudioController::instance->ChangeAudioBg(*track);
  if (const auto world = WorldOf(nameScenes); world && LoadData) EnterWorld(*world);
  // A second call during a switch only changes where it leads.
  if (!std::exchange(switching_, true)) {
    anim->Play("in");
    anim2->PlayDefault();
  }
  if (Reporter::current) Reporter::current->ReportStartStep(StartStep::kLoading);
}

// Plays the intro after `Loading`, which has just started the artwork's default animation.
void LoadingControl::FirstLoading() {
  Loading(kFirstLevelScene);
  anim2->Play("loading-intro");
}

void LoadingControl::EndIn() {
  engine::SetTimeScale(1);
  StartRoutine(llll());
}

engine::Routine LoadingControl::llll() {
  // The old scene still runs, and may stop the game clock again. That must neither stall nor outlive the switch.
  co_await engine::RealSeconds(kClosedSeconds);
  engine::SetTimeScale(1);
  // Cleared before the load, so that a `Loading` call from the new scene counts as a fresh switch
  // and closes the curtain again.
  switching_ = false;
  // The name is read after the wait, so a late `Loading` call still decides the target. If the
  // scene does not exist, the curtain opens on the old one.
  if (engine::HasScene(nameScenes)) {
    engine::LoadScene(nameScenes);
    co_await engine::Until([] { return !engine::IsSceneLoading(); });
  } else {
    engine::LogError("There is no scene named \"{}\"", nameScenes);
  }
  if (switching_) co_return;  // the new scene has asked for another at once
  anim2->Play("loading-outro");
  anim->Play("out");
}

std::string WorldMapScene() { return StringData::SelectMapScene + std::to_string(Player().selectworld); }

}  // namespace zaffrin
