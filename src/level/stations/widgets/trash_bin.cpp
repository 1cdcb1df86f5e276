/*
 * Shows the open bin and plays its clip, then shuts it after kOpenSeconds.
 */
#include "level/stations/widgets/trash_bin.h"

namespace zaffrin {
namespace {

constexpr std::string_view kResetCall = "ResetTrash";
constexpr double kOpenSeconds = 1;

}  // namespace

ENGINE_DESCRIBE(TrashBin) {
  FIELD(trash);
  FIELD(trashSpr);
  FIELD(trashAnim);
}

void TrashBin::Throw() {
  // Without this, an earlier throw's pending call would shut the bin too soon after this one.
  CancelCall(kResetCall);
  CallAfter(
      kOpenSeconds, [this] { ResetTrash(); }, kResetCall);
  trash->SetSprite(trashSpr.back());
  trashAnim->Play("trashrun");
}

}  // namespace zaffrin
