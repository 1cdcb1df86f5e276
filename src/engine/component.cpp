/*
 * Forwards a component's routines, timed calls and tweens to the world's scheduler, with the
 * component itself as their owner, and puts it forward for the stage's updates.
 */
#include "engine/component.h"

#include "engine/internal/world.h"

namespace engine {

void Component::SetUpdating(bool updating) {
  updating_ = updating;
  // This is called for either value; the flag is set first, so that the stage sees the new one.
  world().stage.ListForUpdates(*this);
}

void Component::StartRoutine(Routine routine, std::string_view name) {
  world().scheduler.StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { world().scheduler.StopRoutines(*this, name); }

// No name at all means every routine, unlike the empty name, which is what StartRoutine gives by
// default.
void Component::StopAllRoutines() { world().scheduler.StopRoutines(*this, std::nullopt); }

bool Component::IsRoutineRunning(std::string_view name) const { return world().scheduler.HasRoutine(*this, name); }

void Component::CallAfter(double seconds, Action action, std::string_view name, Clock clock) {
  world().scheduler.AddCall(*this, name, clock, seconds, std::nullopt, std::move(action));
}

void Component::CallEvery(double first, double period, Action action, std::string_view name, Clock clock) {
  // A period makes the call repeat; CallAfter passes none.
  world().scheduler.AddCall(*this, name, clock, first, period, std::move(action));
}

void Component::CancelCall(std::string_view name) { world().scheduler.CancelCalls(*this, name); }

void Component::CancelAllCalls() { world().scheduler.CancelCalls(*this, std::nullopt); }

bool Component::IsCallPending(std::string_view name) const { return world().scheduler.HasCall(*this, name); }

Tween& Component::Animate(Node& target, float seconds) { return world().scheduler.AddTween(*this, target, seconds); }

}  // namespace engine
