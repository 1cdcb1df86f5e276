#pragma once

#include <vector>

#include "bot/wiring.h"
#include "core/tables/gameplay_enums.h"

namespace zaffrin {
class BurningSlot;
class CharcterOder;
class CookingSlot;
class Crowd;
}  // namespace zaffrin

namespace zaffrin::bot {

/// What the bot has taken in: the worktop, and the order bubbles of the customers at the counter. Whatever it has not
/// done itself takes it a moment to notice.
class Eyes {
 public:
  static constexpr float kReactionSeconds = 0.4f;

  /// A slot in which food can burn.
  struct Fire {
    int spot;
    const BurningSlot* slot;
    /// It holds a pot that has to be cooked again and again.
    bool isPot;
  };

  /// With `mayDiscard`, burnt food is expected to make room soon.
  Eyes(Wiring& wiring, const Crowd& crowd, bool mayDiscard);

  /// True when there is something new. `ownDoing` says that the last step was the bot's tap.
  bool Look(bool ownDoing);
  bool HasNoticed(int spot) const;

  const Worktop& worktop() const { return worktop_; }
  const std::vector<Fire>& fires() const { return fires_; }
  /// The dishes asked for, in the order in which their customers came.
  const std::vector<Dish>& orders() const { return orders_; }
  const CharcterOder& CustomerOf(int order) const { return *customers_[order]; }
  /// Seconds since the last customer came.
  double Lull() const;

 private:
  struct Sight {
    const CookingSlot* slot;  // null for a place
    FoodState state = FoodState::wait;
    Dish dish = kNoDish;
    double noticedAt = 0;
  };
  struct Guest {
    const CharcterOder* customer;
    double noticedAt;
  };

  Spot SpotAt(int index) const;
  bool LookAtCustomers();

  Wiring& wiring_;
  const Crowd& crowd_;
  bool mayDiscard_;
  std::vector<Sight> sights_;
  std::vector<Fire> fires_;
  std::vector<Guest> guests_;
  double lastArrival_ = 0;
  Worktop worktop_;
  std::vector<Dish> orders_;
  std::vector<const CharcterOder*> customers_;
};

}  // namespace zaffrin::bot
