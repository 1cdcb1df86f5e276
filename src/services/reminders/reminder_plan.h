#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Which reminders a player who leaves will get: a ladder over the next week, and one for each thing that will be
/// ready. A new batch replaces the last.
struct ReminderPlan {
  ENGINE_RECORD(ReminderPlan);

  enum class Leaving { kBackground, kQuit };

  /// Replaces the keys by their texts in the current language.
  void Localise();
  void Schedule(Leaving leaving) const;
  static void CancelAll();

  // The morning, noon and evening texts, of which each reminder takes one at random.
  std::vector<std::string> txt8h;
  std::vector<std::string> txt12h;
  std::vector<std::string> txt20h;
};

}  // namespace zaffrin
