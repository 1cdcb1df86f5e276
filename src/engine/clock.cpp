/*
 * Reads game and real time from the world and sets how game time runs. A negative scale becomes 0,
 * and a real-time step has the fixed length `kStepSeconds`.
 */
#include "engine/clock.h"

#include "engine/internal/world.h"

namespace engine {

double Now(Clock clock) { return clock == Clock::kGame ? world().time.game : world().time.real; }

double SceneTime() { return world().time.game - world().time.scene_loaded; }

float FrameTime(Clock clock) { return clock == Clock::kGame ? world().time.game_step : kStepSeconds; }

std::int64_t FrameCount() { return world().time.frame; }

float TimeScale() { return world().time.scale; }

void SetTimeScale(float scale) { world().time.scale = std::max(scale, 0.f); }

void HoldGameTime(bool held) { world().time.held = held; }

}  // namespace engine
