/*
 * Makes the taxi call out as it scrolls into view and decides what a tap on it opens. OnUpdate
 * watches the taxi's position and switches the animation when a limit is crossed. ClickME leads to
 * the rating prompt, the popup for missing keys or the one for a full set, in that order of
 * precedence.
 */
#include "map/prompts/taxi.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "map/hub/entry_choice.h"
#include "map/hub/select_level_control.h"
#include "map/info/full_world_control.h"
#include "map/prompts/prompts.h"
#include "map/world/map_controller.h"
#include "platform/random.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

// World x. The gap keeps a wobbling finger from restarting the call.
constexpr float kInView = 7.5f;
constexpr float kOutOfView = 11.5f;
constexpr int kWorldThatAsksForRating = 1;

}  // namespace

ENGINE_DESCRIBE(TaxiControl) {
  FIELD(anim);
  HANDLER(ClickME);
}

void TaxiControl::OnUpdate() {
  // Which limit counts depends on the state. Coming in, the call starts at 7.5; at 9 nothing
  // changes in either direction; it ends once x is past 11.5.
  if (iStart ? WorldPosition().x <= kOutOfView : WorldPosition().x > kInView) return;
  iStart = !iStart;
  anim->Play(iStart ? "txtGoOn" : "txtStart");
}

void TaxiControl::ClickME() {
  const int world = Player().selectworld;
  const bool asks = RemoteConfigController::instance->rate_on_finish_115 >= platform::RandomInt(0, 100);
  MetricsControl::instance->LogEventMap(MetricsControl::MAP::ACTION_NAME::_click_car, {}, {},
                                        fmt::format("World{}", world + 1));
  // The rating prompt takes the place of the travel popup for this tap, and once the player has
  // rated, taps go straight to the key check.
  if (asks && !Player().rateInGame && world == kWorldThatAsksForRating) {
    Hub().OpenPopupRate(MapPrompts::kRate);
  } else if (!MapController::instance->AllKeys()) {
    FullWorldControl::instance->Open();
  } else {
    Hub().entry->ShowFullKeyPopup();
  }
  AudioController::instance->ClickButton();
}

}  // namespace zaffrin
