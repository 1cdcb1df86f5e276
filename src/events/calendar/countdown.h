#pragma once

#include <string>

#include "core/save/time_strings.h"
#include "engine/engine.h"

namespace zaffrin {

// These write the time left until a time string, once a second, and end at zero. Start one on the object that shows
// the text, so that it also ends when that is hidden.

/// "05:03:09", or "4D : 05h" when it is far off.
engine::Routine RunTimeEvent(engine::Ref<engine::Text> text, std::string end);
/// "05h: 03m: 09s".
engine::Routine RunTimeTournament(engine::Ref<engine::Text> text, std::string end);
/// "01d 05h", or "05:09:03" under a day: `left` counted down on real time, so that it runs under a popup too.
engine::Routine RunTimeWeekly(engine::Ref<engine::Text> text, TimeSpan left);

}  // namespace zaffrin
