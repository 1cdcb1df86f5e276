/*
 * Picks the next tip, shows the parts that belong to the ad format, holds game time and pauses the
 * background music. A rewarded card also runs FillBar, which leaves with true, while a tap leaves
 * with false. Leave plays the hide animation and only then reports the result through CloseCard.
 */
#include "services/ads/ad_card.h"

#include "core/audio/audio_controller.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

constexpr float kWatchSeconds = 3;
constexpr char kNextTipKey[] = "next_cooking_tip";

}  // namespace

ENGINE_DESCRIBE_RECORD(AdCard::Tip) {
  FIELD(key);
  FIELD(art);
}

ENGINE_DESCRIBE(AdCard) {
  FIELD(tip_);
  FIELD(text_);
  FIELD(picture_);
  FIELD(bar_);
  FIELD(whenRewarded_);
  FIELD(whenInterstitial_);
  HANDLER(Close);
}

void AdCard::Show(platform::AdFormat format) {
  // The unsigned cast keeps a negative stored value from giving a negative index. With 5 tips, a
  // stored 7 picks tip 2 and stores 3. tip_ must not be empty.
  const size_t index = static_cast<unsigned>(platform::Store().GetInt(kNextTipKey)) % tip_.size();
  platform::Store().SetInt(kNextTipKey, static_cast<int>(index + 1));
  text_->SetKey(tip_[index].key);
  picture_->SetSprite(tip_[index].art);

  const bool rewarded = format == platform::AdFormat::Rewarded;
  for (const auto& part : whenRewarded_) part->SetActive(rewarded);
  for (const auto& part : whenInterstitial_) part->SetActive(!rewarded);
  leaving_ = false;
  SetActive(true);
  engine::HoldGameTime(true);
  AudioController::instance->audioBG->Pause();
  if (rewarded) StartRoutine(FillBar());
}

void AdCard::OnDisable() { engine::HoldGameTime(false); }

engine::Routine AdCard::FillBar() {
  // Counts real time, because Show has put game time on hold.
  for (float watched = 0; watched < kWatchSeconds; watched += engine::FrameTime(engine::Clock::kReal)) {
    bar_->SetFill(watched / kWatchSeconds);
    co_await engine::NextFrame();
  }
  bar_->SetFill(1);
  Leave(true);
}

void AdCard::Leave(bool watchedToEnd) {
  // A tap and a full bar can both get here, and the first call decides the result.
  if (std::exchange(leaving_, true)) return;
  StopAllRoutines();
  engine::Animator& animator = *node().Get<engine::Animator>();
  animator.Play("popuphide");
  const auto gone = [this, watchedToEnd] {
    SetActive(false);
    platform::Ads().CloseCard(watchedToEnd);
  };
  CallAfter(animator.Length("popuphide"), gone, {}, engine::Clock::kReal);
}

}  // namespace zaffrin
