/*
 * Runs what is waiting, once a step: first the timed calls that are due, then the routines whose
 * wait is over, then the tweens. Cancelling only marks an entry as ended, and Sweep frees it
 * afterwards. Entries live on the heap behind pointers, so references to them hold while the lists
 * grow.
 */
#include "engine/internal/scheduler.h"

#include <algorithm>

namespace engine {

Wait::Wait(Clock clock, double seconds) : clock_(clock), due_(Now(clock) + seconds) {}

Wait::Wait(std::function<bool()> condition) : condition_(std::move(condition)) {}

// Reaching the time is not enough: the frame count must also have passed the one held here. The
// condition is asked last, only when both of these are met.
bool Wait::Over() const { return FrameCount() > frame_ && Reached(Now(clock_), due_) && (!condition_ || condition_()); }

void Scheduler::AddCall(Component& owner, std::string_view name, Clock clock, double delay,
                        std::optional<double> period, Action action) {
  calls_.push_back(
      std::make_unique<Call>(Entry{&owner, std::string(name)}, clock, Now(clock) + delay, period, std::move(action)));
}

void Scheduler::CancelCalls(const Component& owner, Name name) {
  // Is says no for an entry that has already ended, so plain assignment would bring it back to
  // life.
  for (auto& call : calls_) call->ended |= call->Is(owner, name);
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const auto& call) { return call->Is(owner, name); });
}

void Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
  // A routine for a hidden owner is dropped, and not kept for when it is shown.
  if (!owner.activeInScene()) return;
  Running& running =
      *routines_.emplace_back(std::make_unique<Running>(Entry{&owner, std::string(name)}, std::move(routine)));
  // The promise keeps a pointer into this entry, so the entry must stay where it is for as long as
  // the routine lives.
  running.routine.handle().promise().progress = &running.progress;
  running.progress.innermost = running.routine.handle();
  Resume(running);
}

void Scheduler::Resume(Running& running) {
  running.progress.innermost.resume();
  // The handle resumed may differ from the outer one, and only the end of the outer one ends the
  // entry. A routine that stopped itself while running stays marked.
  running.ended |= running.routine.handle().done();
}

void Scheduler::StopRoutines(const Component& owner, Name name) {
  for (auto& running : routines_) running->ended |= running->Is(owner, name);
}

void Scheduler::StopHiddenRoutines() {
  for (auto& running : routines_) running->ended = running->ended || !running->owner->activeInScene();
}

bool Scheduler::HasRoutine(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(routines_, [&](const auto& running) { return running->Is(owner, name); });
}

// The reference is good until the first sweep after the tween has ended.
Tween& Scheduler::AddTween(Component& owner, Node& target, float seconds) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.owner_ = &owner;
  tween.target_ = &target;
  tween.seconds_ = seconds;
  return tween;
}

void Scheduler::CancelTweens(const Node& target) {
  for (auto& tween : tweens_) tween->ended_ |= tween->target_.id() == target.objectId();
}

// The lists grow while they are walked; what is added waits for the next step.
void Scheduler::Step() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    Call& call = *calls_[i];
    call.ended |= !call.owner;
    if (call.ended || !Reached(Now(call.clock), call.due)) continue;
    // The next time is set before the action runs, so the action can cancel its own call. With a
    // period of 1, a call due at 10 and run on time is next due at 11; if it is first reached at
    // 15, it is next due one step short of 16.
    if (call.period) {
      // After a long pause it beats once, not once for every period missed.
      call.due = std::max(call.due, Now(call.clock) - kStepSeconds) + *call.period;
    } else {
      // Marked before the action runs, so inside it HasCall no longer finds this call, and a new
      // one of the same name can be told apart.
      call.ended = true;
    }
    call.action();
  }
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    if (!running.ended && running.progress.wait.Over()) Resume(running);
  }
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) tweens_[i]->Advance();
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(calls_, [](const auto& call) { return call->ended; });
  std::erase_if(routines_, [](const auto& running) { return running->ended; });
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended_; });
}

}  // namespace engine
