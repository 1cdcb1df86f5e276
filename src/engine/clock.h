#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// Game time follows the time scale; real time does not. (UTC is the platform's.)
enum class Clock { kGame, kReal };

/// Seconds since launch.
double Now(Clock clock);
inline double GameTime() { return Now(Clock::kGame); }
/// Unlike game time, this also counts the time that the app spent paused.
inline double RealTime() { return Now(Clock::kReal); }
/// Game time since the current scene was loaded.
double SceneTime();
/// The length of this step: on game time it is 0 while the time scale is 0.
float FrameTime(Clock clock = Clock::kGame);
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
/// Stops game time without touching the time scale, for something that stands in front of the whole game.
void HoldGameTime(bool held);

}  // namespace engine
