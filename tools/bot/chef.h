#pragma once

#include <optional>

#include "bot/eyes.h"
#include "bot/planner.h"

namespace zaffrin {
class GameManager;
}

namespace zaffrin::bot {

/// A tap or a double tap on whichever of some controls can be reached.
struct Gesture {
  Controls controls;
  bool twice = false;
};

/// Decides the bot's next tap in a running level: it saves what is about to burn, serves, cooks for the orders as they
/// came, and tidies up. For a combo goal it holds finished dishes back until there are enough for a run.
class Chef {
 public:
  explicit Chef(GameManager& game);

  /// Takes in what has changed. `ownDoing` says that the last step was its own tap.
  void Look(bool ownDoing = false) { stale_ |= eyes_.Look(ownDoing); }
  /// Nothing when it is best to wait.
  std::optional<Gesture> Choose();
  /// The last ordered dish for which it had no plan, while it had none for any other either.
  const std::string& StumpedBy() const { return wiring_.dishes.Id(stumpedBy_); }

 private:
  using Choice = std::optional<Gesture>;

  Choice SaveFromBurning() const;
  Choice Serve(bool busy);
  Choice FollowPlans(std::initializer_list<Move::Kind> kinds) const;
  Choice TendSlots() const;
  Choice ClearLeftovers() const;
  Choice StockUp() const;

  /// The worktop after a tap that can be made at once.
  std::optional<Worktop> After(const Move& move, const Worktop& before) const;
  bool IsMade(const Plan& plan) const;
  bool IsReady(const Plan& plan) const;
  bool SpoilsReadyDish(const Worktop& after) const;
  bool IsTimeForCombo(bool busy) const;

  GameManager& game_;
  bool mayDiscard_;
  Wiring wiring_;
  Eyes eyes_;
  Agenda agenda_;
  bool stale_ = true;
  Dish stumpedBy_ = kNoDish;
  double lastServed_ = -1e9;
};

}  // namespace zaffrin::bot
