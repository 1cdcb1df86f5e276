#pragma once

#include <memory>

namespace engine {

/// Counts the times the game has been started in this process.
int RunNumber();

/// Static state that begins afresh with each run of the game. Tests and checks restart the game inside one process,
/// so every static that changes, other than a Ref, belongs in one of these.
template <class T>
class PerRun {
 public:
  T& operator*() {
    if (run_ != RunNumber()) {
      run_ = RunNumber();
      value_ = std::make_unique<T>();
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  int run_ = -1;
  std::unique_ptr<T> value_;
};

}  // namespace engine
