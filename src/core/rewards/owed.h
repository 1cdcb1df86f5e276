#pragma once

#include <functional>

namespace zaffrin {

/// A payment that the player has earned, but that waits for an animation or a Claim button. It is made exactly once:
/// when it is settled here, or by SettleOwedRewards if that comes first. Copies stand for the same debt.
class Owed {
 public:
  /// Nothing.
  Owed() = default;
  /// `pay` may run as the scene is left, so it should only change the save and redraw what is still there.
  explicit Owed(std::function<void()> pay);

  void Settle() const;
  /// Strikes the debt off for the caller to pay in its own way. False when it has been paid already.
  [[nodiscard]] bool TakeOver() const;

 private:
  int number_ = 0;
};

/// Whether some payment still waits.
bool AnyRewardOwed();

/// Pays whatever is still owed. This comes before each save, change of scene and quit.
void SettleOwedRewards();

}  // namespace zaffrin
