/*
 * Leads from the Play button, past an optional ad, to the world map or the first level. `Play`
 * passes `LoadeSLLM` on as the action to run after the ad; `LoadeSLLM` reads the tutorial step
 * and, when it is 0, fills `DataPlayScenes` before it asks `LoadingControl` for the first level.
 */
#include "core/start/data_level_control.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/service_hooks.h"
#include "core/tables/base_data_all.h"

namespace zaffrin {

ENGINE_DESCRIBE(DataLevelControl) {
  OPTIONAL(eventGameplayManager);
  HANDLER(Play);
  HANDLER(LikeMe);
}

void DataLevelControl::OnCreate() {
  if (instance) return;
  instance = this;
  node().Persist();
}

void DataLevelControl::OnStart() {
  if (eventGameplayManager) eventGameplayManager->Send("Init");
}

void DataLevelControl::Play() {
  // Without an ad front there is no tuning to ask, so the ad counts as skipped.
  const bool skip = !Interstitials::current || !Interstitials::current->WantedOnPlay();
  AfterInterstitial(Guard([this] { LoadeSLLM(); }), "play_splash", skip);
}

void DataLevelControl::LoadeSLLM() {
  SceneHandOver& handOver = *DataPlayScenes;
  handOver.indexTur = Player().tutorial.tutorial;
  if (handOver.indexTur != 0) return LoadingControl::instance->Loading(WorldMapScene());

  handOver.level = 0;
  handOver.listBoots = {};
  // Blank records, so that no earnings from earlier in the run are carried into the first level.
  handOver.newData.emplace();
  handOver.lastData.emplace();
  handOver.indexWorld = 0;
  handOver.typeWorld = "World1";
  LoadingControl::instance->FirstLoading();
}

void DataLevelControl::LikeMe() {
  AudioController::instance->ClickButton();
  BaseDataAll::LikeMe();
}

}  // namespace zaffrin
