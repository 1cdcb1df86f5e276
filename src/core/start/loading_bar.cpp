/*
 * Runs the start-up bar and swaps it for the Play button at the end. `RunLoading` moves the bar by
 * time, not by measured progress; `Finish` ends that animation, fills the bar and has the lasting
 * overlay reveal its parts.
 */
#include "core/start/loading_bar.h"

namespace zaffrin {
namespace {

constexpr float kRiseSeconds = 1;
constexpr float kWaitingPercent = 99;
constexpr float kFullPercent = 100;

}  // namespace

ENGINE_DESCRIBE(CahngeTimeScale) {
  FIELD(thanhLoading);
  FIELD(thanhPlay);
  FIELD(ImgThanhLoading);
  FIELD(txtPercent);
}

void CahngeTimeScale::OnCreate() {
  if (!instance) instance = this;
}

void CahngeTimeScale::OnUpdate() {
  // Restarts a stopped clock at the next update, and leaves any other speed alone.
  if (engine::TimeScale() == 0) engine::SetTimeScale(1);
}

void CahngeTimeScale::RunLoading() {
  Show(0);
  Animate(*thanhLoading, kRiseSeconds).Value(0, kWaitingPercent, [this](float percent) { Show(percent); });
}

void CahngeTimeScale::Finish() {
  if (DontDestroyOnLoad2::instance) DontDestroyOnLoad2::instance->Reveal();
  // Cancelled before 100 is shown, or a running tween could write a lower figure over it.
  thanhLoading->CancelTweens();
  Show(kFullPercent);
  thanhLoading->SetActive(false);
  thanhPlay->SetActive(true);
}

void CahngeTimeScale::Show(float percent) {
  ImgThanhLoading->SetFill(percent / kFullPercent);
  // The cast drops the fraction, so 98.9 reads "98%".
  txtPercent->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

ENGINE_DESCRIBE(DontDestroyOnLoad2) {
  OPTIONAL(Endloading2);
  OPTIONAL(txtVersion);
}

void DontDestroyOnLoad2::OnStart() {
  if (instance) return node().Destroy();
  instance = this;
  node().Persist();
}

void DontDestroyOnLoad2::Reveal() {
  if (Endloading2) Endloading2->SetActive(true);
  if (txtVersion) txtVersion->SetActive(true);
}

}  // namespace zaffrin
