#pragma once

#include <chrono>

#include "engine/ref.h"

// What the save root needs of the services. Each implementation is a component that sets the interface's handle to
// itself in its creation step, which comes before the save root's.

namespace zaffrin {

/// The copy of the save on the game's server.
class CloudSave {
 public:
  static inline engine::Ref<CloudSave> link;

  /// Asks for the server's copy, and ends, answered or not, with `BaseDataAll::DelayCreatDataUpgrade(true)`.
  virtual void pushDataUserStartGame() = 0;
  /// Posts the save, if it carries an account id.
  virtual void WriteNewUser() = 0;

 protected:
  ~CloudSave() = default;
};

/// The tuned wait for a heart.
class HeartTuning {
 public:
  static inline engine::Ref<HeartTuning> source;

  virtual int HeartCooldownMinutes() const = 0;

 protected:
  ~HeartTuning() = default;
};

/// The wait for one life.
std::chrono::minutes HeartCooldown();

}  // namespace zaffrin
