#pragma once

#include <string>
#include <vector>

#include "level/level_part.h"

namespace zaffrin {

class CharcterOder;

/// The level's cast, one figure for each customer of the player's line-up, and who of them is at the counter.
class Crowd : public LevelPart {
  ENGINE_COMPONENT(Crowd);

  using Figures = std::vector<engine::Ref<CharcterOder>>;

  /// Makes the figures, out of sight.
  void Gather();

  /// Those who are idle, and may be sent in.
  const Figures& character() const { return character_; }
  /// Those who have reached the counter and not yet left the screen, fewest seconds of patience first.
  const Figures& listCharOder() const { return listCharOder_; }
  /// Whether every spot is free, so that nobody is on the way in or out either.
  bool IsCounterEmpty() const;
  /// The least patient customer who waits for this dish, or for any; null if there is none.
  CharcterOder* Wanting(std::string_view id) const;
  CharcterOder* Neediest() const;
  /// The customer who reached the counter last, while still there; null otherwise.
  CharcterOder* Newest() const;
  /// The boards of the orders shown, on the canvas.
  std::vector<engine::Rect> Orders() const;

  /// Gives a dish to whoever needs it most.
  bool Serve(const std::string& id, FoodRender& foodRender, bool isItem);
  /// The time is up. Those who are eating may finish.
  void SendWaitingAway();
  void RestorePatience();

  // A visit, as its figure reports it.
  void SetOut(CharcterOder& figure, engine::Node& spot);
  void Arrive(CharcterOder& figure);
  void Leave(CharcterOder& figure, engine::Node& spot);
  /// The order is only brought up to date when somebody comes, goes or gains patience.
  void Sort();

 private:
  engine::Ref<engine::Node> figure_;  // the template
  Figures character_;
  Figures listCharOder_;
  engine::Ref<CharcterOder> newest_;
  size_t spots_ = 0;
};

}  // namespace zaffrin
