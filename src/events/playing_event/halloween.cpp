#include "events/playing_event/halloween.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr char kHalloweenMap[] = "selectmapHalloween";
/// The countdown runs to this day of the current year, whatever the saved end says.
constexpr char kLastDay[] = "11/20";

}  // namespace

ENGINE_DESCRIBE(EventHalloween) {
  FIELD(txtTime);
  FIELD(btnPlay);
  HANDLER(PlayHalloweenEvent);
}

bool EventHalloween::ShowsButton() {
  return Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing &&
         EventManager::Runs(EventSpecialState::Halloween) && !User().eventData.dataHalloween.get_reward;
}

void EventHalloween::DressButton(engine::Node&) { User().eventData.dataHalloween.open_event = true; }

void EventHalloween::OnEnable() {
  StartRoutine(RunTimeEvent(txtTime, fmt::format("{}/{} 00:00:01", kLastDay, YearOf(Now()))), "countdown");
  // The way in is there once the witch's map is.
  btnPlay->SetActive(engine::HasScene(kHalloweenMap));
}

void EventHalloween::PlayHalloweenEvent() {
  AudioController::instance->ClickButton();
  LoadingControl::instance->Loading(kHalloweenMap);
}

}  // namespace zaffrin
