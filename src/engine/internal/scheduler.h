#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween.h"

namespace engine {

/// Forgives the rounding in a sum of steps, so that one second is exactly sixty of them.
inline bool Reached(double now, double due) { return now >= due - 1e-4; }

/// Everything that is waiting: timed calls, routines and tweens. An entry that ends is only marked, and is freed by
/// the next sweep, so any of them may end any other, or itself.
class Scheduler {
 public:
  /// Picks an owner's entries of one name, or with no name all of them.
  using Name = std::optional<std::string_view>;

  void AddCall(Component& owner, std::string_view name, Clock clock, double delay, std::optional<double> period,
               Action action);
  void CancelCalls(const Component& owner, Name name);
  bool HasCall(const Component& owner, std::string_view name) const;

  void StartRoutine(Component& owner, std::string_view name, Routine routine);
  void StopRoutines(const Component& owner, Name name);
  void StopHiddenRoutines();
  bool HasRoutine(const Component& owner, std::string_view name) const;

  Tween& AddTween(Component& owner, Node& target, float seconds);
  void CancelTweens(const Node& target);

  void Step();
  void Sweep();

 private:
  struct Entry {
    Ref<Component> owner;
    std::string name;
    bool ended = false;

    bool Is(const Component& component, Name wanted) const {
      return !ended && owner.id() == component.objectId() && (!wanted || name == *wanted);
    }
  };
  struct Call : Entry {
    Clock clock;
    double due;
    std::optional<double> period;
    Action action;
  };
  struct Running : Entry {
    Routine routine;
    Routine::Progress progress;
  };

  static void Resume(Running& running);

  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
