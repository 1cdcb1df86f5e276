#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/clock.h"

namespace engine {

/// What a routine is waiting for. Whatever it is, the routine goes on no sooner than the next step.
class Wait {
 public:
  Wait() = default;
  Wait(Clock clock, double seconds);
  explicit Wait(std::function<bool()> condition);

  bool Over() const;

 private:
  std::int64_t frame_ = FrameCount();
  Clock clock_ = Clock::kReal;
  double due_ = 0;
  std::function<bool()> condition_;
};

inline Wait NextFrame() { return Wait(); }
inline Wait Seconds(double seconds) { return Wait(Clock::kGame, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Clock::kReal, seconds); }
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A coroutine that a component runs with StartRoutine. It can `co_await` the waits above, or another routine.
/// Write one as a member function that takes its arguments by value, never as a lambda with captures.
class [[nodiscard]] Routine {
 public:
  /// Where a chain of nested routines has got to.
  struct Progress {
    Wait wait;
    std::coroutine_handle<> innermost;
  };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Suspends, and carries on with `next`.
  struct Transfer : std::suspend_always {
    std::coroutine_handle<> next;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
  };

  struct promise_type {
    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Transfer final_suspend() noexcept { return {{}, caller}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(const Wait& wait) {
      *progress = {wait, Handle::from_promise(*this)};
      return {};
    }
    Transfer await_transform(const Routine& inner) {
      inner.handle_.promise() = {progress, Handle::from_promise(*this)};
      return {{}, inner.handle_};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
